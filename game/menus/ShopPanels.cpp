/*
 * Builds the shop panels in code and stores pointers to their parts in the row and shop
 * components. BuildMenuShop makes the shop with three tabs, while BuildGameShop and
 * ShopStartTemplate share BuildGameShopOn for the one with items alone. The lists in
 * ShopConfig::Shared decide how many cards a page gets and in what order. The shop component is
 * added to the root before the card and rows are built, because their builders write into its
 * fields.
 */
#include "game/menus/ShopPanels.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/PlaySoundOnClick.h"
#include "game/gameplay/UiKit.h"
#include "game/menus/PanelShopBullet.h"
#include "game/menus/PanelShopCharacter.h"
#include "game/menus/PanelShopItemCoin.h"
#include "game/menus/PanelShopMenuController.h"
#include "game/menus/ShopConfig.h"
#include "game/menus/ShopPrice.h"
#include "game/player/PlayerRigLayout.h"
#include "game/player/SkinCatalogue.h"

namespace game::shop_panels {

namespace {

using engine::Transform;
using engine::Vec2;
namespace kit = ui_kit;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kMenuCard{1180, 540};
constexpr Vec2 kGameCard{1160, 480};
// Used for the cards and for the pages that hold them, so a card fills its page from top to
// bottom.
constexpr float kRowHeight = 340;
// The step is the card's width plus a gap of 22. Four items span 3 * 272 + 250 = 1066, which fits
// the pages' widths of 1140 in the menu and 1120 in the game.
constexpr float kItemWidth = 250, kItemStep = 272;
// Six goods span 5 * 186 + 172 = 1102 of the menu page's 1140. A seventh would need 1288 and stick
// out, so a longer list needs narrower cards or another layout.
constexpr float kGoodWidth = 172, kGoodStep = 186;
constexpr Vec2 kItemButton{210, 60};
constexpr Vec2 kGoodButton{152, 56};
constexpr Vec2 kTab{230, 66};
// The pose a skin is shown in, from the rig's poses.
constexpr const char* kShopPose = "stand";

struct ItemLook {
    Item type;
    const char* name;  // in the buttons' names
    const char* title;
    const char* icon;
};
// Searched by type, so this order does not set the order shown. The first entry doubles as
// LookOf's answer for a type that is not listed.
constexpr std::array<ItemLook, 4> kItemLooks{
    {{Item::LIVE, "Life", "Extra Life", "icon_life"},
     {Item::MUSHROOM, "Mushroom", "Mushroom", "icon_mushroom"},
     {Item::BULLET, "Bullet", "Fire Power", "icon_bullet"},
     {Item::COIN, "Coin", "Free Coins", "icon_coins"}}};

const ItemLook& LookOf(Item type) {
    for (const ItemLook& look : kItemLooks)
        if (look.type == type) return look;
    return kItemLooks[0];
}

engine::Text* Bold(Transform& parent, const std::string& name, const std::string& text, int size,
                   Vec2 anchor, Vec2 at, Vec2 box, engine::Color colour = kit::kInk,
                   engine::Text::Align align = engine::Text::Align::Center) {
    engine::Text* label = kit::Label(parent, name, text, size, anchor, at, box, colour, align);
    label->font = kit::BoldFont();
    return label;
}

void Hide(engine::GameObject& object) {
    object.SetActive(false);
}

// A wide kit button with an icon at its left and a caption in the rest.
engine::Button* IconButton(Transform& parent, const std::string& name, const char* colour,
                           const std::string& icon, const std::string& caption, Vec2 at, Vec2 size,
                           engine::Text** label = nullptr) {
    engine::Button* button = kit::KitButton(parent, name, colour, false, kCentre, at, size);
    button->gameObject().AddComponent<PlaySoundOnClick>();
    // Where the caption starts. On a 210 by 60 button the icon is 37.2 wide, so the caption starts
    // at 51.2 and gets 210 - 51.2 - 10 = 148.8 of the width.
    float left = 14;
    if (!icon.empty()) {
        const float side = size.y * 0.62f;
        kit::Picture(button->transform(), "Icon", icon, {0, 0.5f}, {12, 2}, {side, side})
            ->raycastTarget = false;
        left += side;
    }
    // The limit of 58 lies between the two button heights in use: item buttons at 60 get size 28,
    // goods' buttons at 56 get 25.
    engine::Text* text = Bold(button->transform(), "Label", caption, size.y > 58 ? 28 : 25,
                              {0, 0.5f}, {left, 2}, {size.x - left - 10, size.y}, kit::kPaper);
    if (label) *label = text;
    return button;
}

// A buy button whose price greys while the coins fall short and which shakes when refused.
engine::Button* BuyButton(Transform& parent, const std::string& name, int numberCoin, Vec2 at,
                          Vec2 size, ShopPrice** price) {
    // Filled in by IconButton, so that the price component holds the very caption that shows the
    // number. The price pointer is written without a check, so callers must pass a real address.
    engine::Text* label = nullptr;
    engine::Button* button = IconButton(parent, name, "orange", "icon_coin",
                                        std::to_string(numberCoin), at, size, &label);
    *price = button->gameObject().AddComponent<ShopPrice>();
    (*price)->text = label;
    (*price)->numberCoin = numberCoin;
    return button;
}

// The in-use mark: a check on a dark pill where the use button would be.
engine::GameObject* InUseMark(Transform& parent, Vec2 at, Vec2 size) {
    engine::Image* pill = kit::Picture(parent, "InUse", "hud_pill", kCentre, at, size);
    pill->raycastTarget = false;
    kit::Picture(pill->transform(), "Check", "icon_check", {0, 0.5f}, {10, 0}, {40, 40});
    Bold(pill->transform(), "Label", "In use", 24, {0, 0.5f}, {50, 1}, {size.x - 56, size.y},
         kit::kPaper);
    // Starts hidden. The check and the words are the pill's children, so switching the returned
    // object on or off takes them along.
    Hide(pill->gameObject());
    return &pill->gameObject();
}

// Skin `skin` in the shop's pose, its six parts placed as the player's rig places them and the
// whole fitted into `size`; the skin's head icon when the catalogue lacks it.
void SkinFigure(Transform& parent, int skin, Vec2 at, Vec2 size) {
    const std::vector<CharacterSkin>& skins = SkinCatalogue::Shared();
    std::shared_ptr<const PlayerRigLayout> rig = PlayerRigLayout::Shared();
    // The rig is needed as much as the skin: without its layout there are no positions for the
    // parts.
    if (!rig || skin < 0 || skin >= static_cast<int>(skins.size())) {
        kit::Picture(parent, "Figure", "icon_head_" + std::to_string(skin), kCentre, at, size)
            ->raycastTarget = false;
        return;
    }
    const CharacterCustomSet& set = skins[skin].setNormal;
    // The order must match rig->fieldParts, which turns the same index into a part of the rig.
    // Swapping two sprites here would draw each at the other's place.
    const std::array<std::shared_ptr<engine::Sprite>, PlayerRigLayout::kPartCount> fields{
        set.head, set.body, set.handL, set.handR, set.legL, set.legR};
    const PlayerRigLayout::Pose& pose = rig->Find(kShopPose);
    // Takes an index into fields, not a rig part. The result is the part's position in the rig
    // plus the pose's shift, and both the measuring and the placing below use it, so they agree.
    auto placed = [&](int field) {
        const PlayerRigLayout::Part part = rig->fieldParts[field];
        return rig->parts[part].position + pose[part].move;
    };
    // The figure's extent in rig units, to fit it into the box.
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
    for (int f = 0; f < PlayerRigLayout::kPartCount; ++f) {
        if (!fields[f]) continue;
        // The sprite's pivot sits at p, so with pivot 0.25 and width 2 a part reaches from p.x -
        // 0.5 to p.x + 1.5. The pose's rotation is left out of the extent, so a turned part may
        // reach a little past the box.
        const Vec2 p = placed(f), s = fields[f]->WorldSize(), pivot = fields[f]->pivot;
        minX = std::min(minX, p.x - pivot.x * s.x);
        maxX = std::max(maxX, p.x + (1 - pivot.x) * s.x);
        minY = std::min(minY, p.y - pivot.y * s.y);
        maxY = std::max(maxY, p.y + (1 - pivot.y) * s.y);
    }
    // When no sprite is set, the extremes keep their starting values with the maximum below the
    // minimum. Leaving here also avoids dividing by an extent of zero.
    if (maxX <= minX || maxY <= minY) return;
    // The smaller ratio keeps the figure's proportions. A figure of 2 by 4 units in a 120 by 130
    // box gives min(60, 32.5) = 32.5, so it is drawn 65 wide and 130 high.
    const float k = std::min(size.x / (maxX - minX), size.y / (maxY - minY));
    // Taken off each position below, so the figure's centre, not the rig's origin, lands on the
    // centre of the box.
    const Vec2 middle{(minX + maxX) * 0.5f, (minY + maxY) * 0.5f};
    Transform& box = kit::Element(parent, "Figure", kCentre, at, size)->transform();
    std::array<int, PlayerRigLayout::kPartCount> order{};
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices and not sprites, so each still finds its part and pose. Pieces are then
    // created from the lowest rig order up, and parts of equal order keep their field order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return rig->parts[rig->fieldParts[a]].order < rig->parts[rig->fieldParts[b]].order;
    });
    for (int f : order) {
        if (!fields[f]) continue;
        const PlayerRigLayout::Part part = rig->fieldParts[f];
        const Vec2 p = (placed(f) - middle) * k;
        engine::GameObject* piece = kit::Element(box, PlayerRigLayout::PartName(part), kCentre, p,
                                                 fields[f]->WorldSize() * k);
        // The extent was measured with each sprite resting on its own pivot, so the element must
        // use that pivot too, or the parts would not meet where the rig puts them.
        piece->GetComponent<engine::RectTransform>()->pivot = fields[f]->pivot;
        piece->transform().SetLocalEulerAngles({0, 0, pose[part].rotation});
        auto* image = piece->AddComponent<engine::Image>();
        image->sprite = fields[f];
        image->raycastTarget = false;
    }
}

// A slot card of a row, with its title (and a second line) at the top.
Transform& RowCard(Transform& page, const std::string& name, const std::string& title,
                   const std::string& subtitle, float x, float width) {
    Transform& card =
        kit::Picture(page, name, "frame_slot", kCentre, {x, 0}, {width, kRowHeight})->transform();
    // Tells the two kinds of card apart by width: items at 250 get size 26, goods at 172 get 22.
    Bold(card, "Name", title, width > 200 ? 26 : 22, {0.5f, 1}, {0, -12}, {width - 16, 36});
    if (!subtitle.empty())
        Bold(card, "Power", subtitle, 18, {0.5f, 1}, {0, -46}, {width - 12, 26},
             {0.55f, 0.2f, 0.05f, 1});
    return card;
}

PanelShopItem* ItemRow(Transform& page, const ShopConfig::ItemRow& config, float x,
                       PanelShopController* shop, bool usable) {
    const ItemLook& look = LookOf(config.type);
    Transform& card = RowCard(page, std::string("Item") + look.name, look.title, "", x, kItemWidth);
    PanelShopItem* row = nullptr;
    // Kept beside row because textTime belongs to the coin row's own class. Null further down
    // means a plain item row.
    PanelShopItemCoin* coinRow = nullptr;
    if (config.type == Item::COIN)
        row = coinRow = card.gameObject().AddComponent<PanelShopItemCoin>();
    else
        row = card.gameObject().AddComponent<PanelShopItem>();
    row->type = config.type;
    row->numberCoin = config.numberCoin;
    row->numberVideo = config.numberVideo;
    kit::Picture(card, "Picture", look.icon, kCentre, {0, 62}, {100, 100})->raycastTarget = false;
    const std::string suffix = std::string("Item") + look.name;
    // The stock owned (the free coins row says what it gives instead).
    engine::Text* stock = kit::Label(card, "Stock", "", 30, kCentre, {0, -2}, {200, 40});
    stock->font = kit::TitleFont();
    // The stock label goes to the shop and not to the row, since the shop has one text field per
    // item. If the config listed a type twice, the field would end up on the later card.
    switch (config.type) {
        case Item::LIVE:
            shop->textLive = stock;
            break;
        case Item::MUSHROOM:
            shop->textMushroom = stock;
            break;
        case Item::BULLET:
            shop->textBullet = stock;
            break;
        default:
            stock->text = "+" + std::to_string(PanelShopItem::kCoinGrant);
            break;
    }
    // Life and coins get no use button in either shop, and the menu's shop passes usable as false,
    // so there buttonUse is not set for these two either.
    if (usable && (config.type == Item::MUSHROOM || config.type == Item::BULLET)) {
        row->buttonUse =
            kit::KitButton(card, "ButtonUse" + suffix, "green", true, kCentre, {84, 70}, {70, 70});
        row->buttonUse->gameObject().AddComponent<PlaySoundOnClick>();
        Bold(row->buttonUse->transform(), "Label", "Use", 22, kCentre, {0, 3}, {64, 40},
             kit::kPaper);
        Hide(row->buttonUse->gameObject());
    }
    // Centred on the same spot as the use button, {84, 70}, so the two would overlap if both were
    // shown. Both start hidden.
    engine::Image* check = kit::Picture(card, "Check", "icon_check", kCentre, {84, 70}, {58, 58});
    check->raycastTarget = false;
    row->objectCheck = &check->gameObject();
    Hide(*row->objectCheck);
    // The coin row has no price and so no buy button; its video button moves up from -134 to -66
    // to take that place.
    if (config.type != Item::COIN)
        row->buttonBuy = BuyButton(card, "ButtonBuy" + suffix, config.numberCoin, {0, -66},
                                   kItemButton, &row->price);
    engine::Text* video = nullptr;
    row->buttonVideo =
        IconButton(card, "ButtonVideo" + suffix, "purple", "icon_video", "",
                   {0, config.type == Item::COIN ? -66.0f : -134.0f}, kItemButton, &video);
    // The button was made with an empty caption, and this settles which field reaches it: on the
    // coin row it carries "Free" or the countdown, on other rows the video text.
    if (coinRow)
        coinRow->textTime = video;
    else
        row->textVideo = video;
    return row;
}

void ItemRows(Transform& page, PanelShopController* shop, bool usable) {
    const std::vector<ShopConfig::ItemRow>& rows = ShopConfig::Shared().items;
    // Centres the cards on the page: four of them run from -272 * 3 / 2 = -408 to 408. The size
    // becomes a float before 1 is taken off, so an empty list cannot wrap round to a huge number.
    const float first = -kItemStep * (static_cast<float>(rows.size()) - 1) / 2;
    for (size_t i = 0; i < rows.size(); ++i)
        shop->panelShopItem.push_back(
            ItemRow(page, rows[i], first + kItemStep * static_cast<float>(i), shop, usable));
}

// One bullet or skin row; `kind` is "Bullet" or "Skin" in the buttons' names.
template <class Row>
Row* GoodRow(Transform& page, const ShopConfig::Entry& config, int id, const char* kind, float x) {
    // Names the card and ends its buttons' names, and is the title too when the config has no
    // name: id 2 of kind "Skin" gives "Skin2".
    const std::string suffix = kind + std::to_string(id);
    Transform& card = RowCard(page, suffix, config.name.empty() ? suffix : config.name,
                              config.power, x, kGoodWidth);
    auto* row = card.gameObject().AddComponent<Row>();
    row->numberCoin = config.numberCoin;
    row->numberVideo = config.numberVideo;
    const Vec2 picture{0, 40}, pictureSize{120, 130};
    // Made into a string first, because comparing two char pointers would compare addresses and
    // not letters.
    if (std::string(kind) == "Skin")
        SkinFigure(card, id, picture, pictureSize);
    else
        kit::Picture(card, "Picture", "icon_bullet_" + std::to_string(id), kCentre, picture,
                     {96, 96})
            ->raycastTarget = false;
    // Two places, one below the other. The use button, the in-use mark and the buy button are all
    // built at the first, so they would cover one another if shown together.
    const Vec2 first{0, -76}, second{0, -136};
    engine::Text* use = nullptr;
    row->buttonUse =
        IconButton(card, "ButtonUse" + suffix, "green", "", "Use", first, kGoodButton, &use);
    // IconButton leaves 14 free at the left and 10 at the right even without an icon. Spreading
    // the caption over the whole button brings it back to the middle.
    use->GetComponent<engine::RectTransform>()->Place(kCentre, {0, 2}, kGoodButton);
    row->objectCheck = InUseMark(card, first, kGoodButton);
    // Id 0 belongs to the player from the start, so it gets the use button and the in-use mark but
    // nothing to buy or earn it with.
    if (id != 0) {
        row->buttonBuy = BuyButton(card, "ButtonBuy" + suffix, config.numberCoin, first,
                                   kGoodButton, &row->price);
        // A daily prize takes the second place even when the entry also has a video count. With
        // neither, the place stays empty.
        if (config.dailyLogin)
            row->buttonDailyLogin = IconButton(card, "ButtonDaily" + suffix, "blue",
                                               "icon_calendar", "Daily", second, kGoodButton);
        else if (config.numberVideo > 0)
            row->buttonVideo = IconButton(card, "ButtonVideo" + suffix, "purple", "icon_video", "",
                                          second, kGoodButton, &row->textNumberVideo);
    }
    return row;
}

template <class Row>
std::vector<Row*> GoodRows(Transform& page, const std::vector<ShopConfig::Entry>& entries,
                           const char* kind) {
    std::vector<Row*> rows;
    const float first = -kGoodStep * (static_cast<float>(entries.size()) - 1) / 2;
    // The position in the config is passed on as the id and is also the position in the returned
    // list, so entry, row and id agree. Sorting or skipping entries here would break that.
    for (size_t i = 0; i < entries.size(); ++i)
        rows.push_back(GoodRow<Row>(page, entries[i], static_cast<int>(i), kind,
                                    first + kGoodStep * static_cast<float>(i)));
    return rows;
}

// The dimmer, the card with its ribbon title, the coins at its top left and the close button.
Transform& ShopCard(engine::GameObject& root, Vec2 size, float y, PanelShopController* shop) {
    kit::Dimmer(root.transform());
    Transform& card =
        kit::Picture(root.transform(), "Card", "panel", kCentre, {0, y}, size)->transform();
    engine::Image* ribbon = kit::Picture(card, "Ribbon", "ribbon", {0.5f, 1}, {0, 44}, {460, 92});
    kit::Label(ribbon->transform(), "Title", "Shop", 44, kCentre, {0, 4}, {440, 80}, kit::kPaper)
        ->font = kit::TitleFont();
    engine::Image* coins = kit::Picture(card, "Coins", "hud_pill", {0, 1}, {28, -24}, {200, 60});
    coins->raycastTarget = false;
    kit::Picture(coins->transform(), "Icon", "icon_coin", {0, 0.5f}, {10, 0}, {44, 44});
    // The text is just a starting value; the shop keeps the label so that it can be changed later.
    shop->textCoin = Bold(coins->transform(), "Value", "x0", 30, {1, 0.5f}, {-16, 0}, {130, 50},
                          kit::kPaper, engine::Text::Align::Right);
    engine::Button* close =
        kit::KitButton(card, "ButtonCloseShop", "red", true, {1, 1}, {30, 30}, {84, 84});
    close->gameObject().AddComponent<PlaySoundOnClick>();
    kit::Icon(close->transform(), "icon_close", 44);
    // Only the pointer is handed over; the click handler added here plays a sound and does not
    // close the shop.
    shop->buttonClose = close;
    return card;
}

engine::Toggle* Tab(Transform& card, const std::string& name, const std::string& caption,
                    const std::string& icon, float x) {
    engine::Image* back = kit::Picture(card, name, "button_blue_normal", {0.5f, 1}, {x, -84}, kTab);
    auto* toggle = back->gameObject().AddComponent<engine::Toggle>();
    toggle->gameObject().AddComponent<PlaySoundOnClick>();
    // Covers the blue back at the same size and serves as the toggle's graphic, the part that
    // marks the tab as on. It takes no raycasts, which leaves taps to the back, where the Toggle
    // sits.
    engine::Image* on =
        kit::Picture(back->transform(), "On", "button_orange_normal", kCentre, {}, kTab);
    on->raycastTarget = false;
    toggle->graphic = on;
    kit::Picture(back->transform(), "Icon", icon, {0, 0.5f}, {18, 2}, {42, 42})->raycastTarget =
        false;
    Bold(back->transform(), "Label", caption, 28, kCentre, {22, 2}, {160, 50}, kit::kPaper);
    return toggle;
}

// The menu's three pages get the same place and size, so two shown at once would lie on top of
// each other.
engine::GameObject* Page(Transform& card, const std::string& name) {
    return kit::Element(card, name, kCentre, {0, -68}, {kMenuCard.x - 40, kRowHeight});
}

// The items shop on `root`, which the caller has made a stretched, inactive element.
PanelShopController* BuildGameShopOn(engine::GameObject& root) {
    // The plain controller is enough, as this shop has no tabs. ShopCard and ItemRows store their
    // labels, buttons and rows in it, so it has to exist before they run.
    auto* shop = root.AddComponent<PanelShopController>();
    Transform& card = ShopCard(root, kGameCard, 0, shop);
    Transform& page =
        kit::Element(card, "PanelItems", kCentre, {0, -30}, {kGameCard.x - 40, kRowHeight})
            ->transform();
    ItemRows(page, shop, true);
    return shop;
}

}  // namespace

PanelShopMenuController* BuildMenuShop(Transform& canvas) {
    engine::GameObject* root = kit::Cover(canvas, "PanelShop");
    root->SetActive(false);  // wakes, wired, when the menu's shop button first opens it
    auto* shop = root->AddComponent<PanelShopMenuController>();
    Transform& card = ShopCard(*root, kMenuCard, 20, shop);
    shop->toggleItems = Tab(card, "ToggleItems", "Items", "icon_mushroom", -250);
    shop->toggleCharacters = Tab(card, "ToggleCharacters", "Skins", "icon_head_0", 0);
    shop->toggleBullets = Tab(card, "ToggleBullets", "Bullets", "icon_bullet_1", 250);
    // Must agree with the pages: Items starts on, and at the end the other two pages are hidden
    // while the items page is left showing.
    shop->toggleItems->SetIsOn(true, false);
    engine::GameObject* items = Page(card, "PanelItems");
    engine::GameObject* characters = Page(card, "PanelCharacters");
    engine::GameObject* bullets = Page(card, "PanelBullets");
    shop->panelItems = items;
    shop->panelCharacters = characters;
    shop->panelBullets = bullets;
    ItemRows(items->transform(), shop, false);
    // The row type and the kind have to be changed together. The type picks the component, the
    // kind picks the names and the picture, and nothing checks that they match.
    shop->panelShopCharacters = GoodRows<PanelShopCharacter>(
        characters->transform(), ShopConfig::Shared().characters, "Skin");
    shop->panelShopBullets =
        GoodRows<PanelShopBullet>(bullets->transform(), ShopConfig::Shared().bullets, "Bullet");
    Hide(*characters);
    Hide(*bullets);
    return shop;
}

PanelShopController* BuildGameShop(Transform& canvas) {
    engine::GameObject* root = kit::Cover(canvas, "PanelShopIngame");
    root->SetActive(false);  // wakes, wired, when the shop button first opens it
    return BuildGameShopOn(*root);
}

const engine::Template& ShopStartTemplate() {
    // Made on the first call and then shared by reference. The lambda captures nothing, so the
    // static does not depend on whoever called first.
    static const engine::Template shop("Panel/ShopStart", [](engine::GameObject& root) {
        root.SetName("PanelShopStart");
        // Cover is not used here, so the root is given its stretched rectangle by hand, before the
        // card is laid out inside it.
        root.AddComponent<engine::RectTransform>()->Stretch();
        BuildGameShopOn(root);
    });
    return shop;
}

}  // namespace game::shop_panels
