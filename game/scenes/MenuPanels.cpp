/*
 * Builds the panels that open over the main menu: the shop, the daily rewards and the cheats. The
 * shop is passed on to its own builder; the other two start from the shared PanelCard. Each of
 * those two is switched off before its controller is added, then the controller's fields are
 * filled with the widgets as they are made, and the panel is returned still hidden. Whoever calls
 * the builders keeps the result and shows the panel when it is wanted.
 */
#include "game/scenes/MenuPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/UiKit.h"
#include "game/menus/PanelCheat.h"
#include "game/menus/PanelDailyLoginController.h"
#include "game/menus/ShopPanels.h"

namespace game {

namespace kit = ui_kit;
using engine::Vec2;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

// `panel` is the full-screen root, the one to show, hide and put the controller on. `body` is the
// card inside it, the parent for the panel's own widgets.
struct Card {
    engine::GameObject* panel;
    engine::Transform* body;
};

// A hidden full-screen panel: the dimmer, a card with a ribbon title and a close button.
Card PanelCard(engine::Transform& canvas, const std::string& name, const std::string& title,
               Vec2 size) {
    engine::GameObject* panel = kit::Cover(canvas, name);
    // Made before the card, because later siblings draw on top: the dimmer has to lie under the
    // card and over the menu.
    kit::Dimmer(panel->transform());
    engine::Image* card = kit::Picture(panel->transform(), "Card", "panel", kCentre, {0, 0}, size);
    engine::Transform& body = card->transform();
    // Raised 44 units from the card's top edge, so the ribbon straddles it.
    engine::Image* ribbon = kit::Picture(body, "Ribbon", "ribbon", {0.5f, 1}, {0, 44}, {520, 96});
    kit::Label(ribbon->transform(), "Title", title, 44, kCentre, {0, 6}, {480, 70}, kit::kPaper)
        ->font = kit::TitleFont();
    // Drops the leading "Panel" from the name: "PanelDailyLogin" gives "ButtonCloseDailyLogin".
    // Names passed in must start with that word, and substr throws on one shorter than five
    // characters.
    engine::Button* close = kit::KitButton(body, "ButtonClose" + name.substr(5), "red", true,
                                           {1, 1}, {30, 30}, {84, 84});
    kit::Icon(close->transform(), "icon_close", 44);
    // Only hides the panel, so the same one can be opened again. The lambda copies the pointer,
    // since this function's locals are gone by the time of a click.
    close->onClick.Add([panel] { panel->SetActive(false); });
    return {panel, &body};
}

// A round picture button. No click handler is attached here; the caller stores the button in its
// controller's field.
engine::Button* Stepper(engine::Transform& body, const std::string& name, const char* icon,
                        Vec2 at) {
    engine::Button* b = kit::KitButton(body, name, "blue", true, kCentre, at, {100, 100});
    kit::Icon(b->transform(), icon, 56);
    return b;
}

engine::Button* Wide(engine::Transform& body, const std::string& name, const char* colour,
                     const std::string& caption, Vec2 at) {
    engine::Button* b = kit::KitButton(body, name, colour, false, kCentre, at, {300, 96});
    kit::Label(b->transform(), "Label", caption, 36, kCentre, {0, 3}, {280, 80}, kit::kPaper)
        ->font = kit::BoldFont();
    return b;
}

}  // namespace

// Returns the controller, not the panel object, because the menu scene still has to give the shop
// its link to the daily rewards panel.
PanelShopMenuController* BuildShopPanel(engine::Transform& canvas) {
    return shop_panels::BuildMenuShop(canvas);
}

namespace {

using DailyReward = PanelDailyLoginController::Reward;

// The picture and caption of a calendar reward.
engine::GameObject* RewardArt(engine::Transform& parent, const std::string& name,
                              const DailyReward& reward) {
    using Kind = DailyReward::Kind;
    // What `amount` means depends on the kind: a quantity for coins, mushrooms and bullets, but a
    // picture number for weapons and skins. A Weapon of 3 shows "icon_bullet_3" with "Bullet",
    // while a Bullet of 3 shows "icon_bullet" with "x3". A new kind needs its own case, or both
    // strings stay empty.
    std::string icon, caption;
    switch (reward.kind) {
        case Kind::Coin:
            icon = "icon_coins";
            caption = std::to_string(reward.amount);
            break;
        case Kind::Weapon:
            icon = "icon_bullet_" + std::to_string(reward.amount);
            caption = "Bullet";
            break;
        case Kind::Skin:
            icon = "icon_head_" + std::to_string(reward.amount);
            caption = "Skin";
            break;
        case Kind::Mushroom:
            icon = "icon_mushroom";
            caption = "x" + std::to_string(reward.amount);
            break;
        case Kind::Bullet:
            icon = "icon_bullet";
            caption = "x" + std::to_string(reward.amount);
            break;
    }
    // Icon and caption share one parent, so the whole reward can be shown or hidden as a unit.
    engine::GameObject* art = kit::Element(parent, name, kCentre, {0, -6}, {130, 150});
    kit::Picture(art->transform(), "Icon", icon, kCentre, {0, 16}, {84, 84})->raycastTarget = false;
    kit::Label(art->transform(), "Amount", caption, 30, {0.5f, 0}, {0, 0}, {130, 44})->font =
        kit::BoldFont();
    return art;
}

}  // namespace

engine::GameObject* BuildDailyLoginPanel(engine::Transform& canvas) {
    constexpr int kDays = PanelDailyLoginController::kDays;
    constexpr float kCellW = 142, kCellH = 240, kGap = 12;
    Card card = PanelCard(canvas, "PanelDailyLogin", "Daily Rewards", {1160, 470});
    card.panel->SetActive(false);  // the components wake with their fields set
    auto* panel = card.panel->AddComponent<PanelDailyLoginController>();
    // Finds the button PanelCard made, by the name it derived from the panel's. Renaming the panel
    // means changing this string too, as the result is used without a null check.
    panel->buttonClose =
        card.body->Find("ButtonCloseDailyLogin")->gameObject().GetComponent<engine::Button>();
    kit::Label(*card.body, "Hint", "Come back every day for a new reward!", 30, {0.5f, 0}, {0, 34},
               {1000, 50})
        ->font = kit::BoldFont();
    // The centre of the first cell when the whole row is centred on the card. Three cells, for
    // example, would be 3 * 142 + 2 * 12 = 450 wide, so the first sits at -225 + 71 = -154 and the
    // others at 0 and 154.
    const float left = -(kDays * kCellW + (kDays - 1) * kGap) / 2 + kCellW / 2;
    for (int i = 0; i < kDays; ++i) {
        const std::string name = "PanelDailyGift" + std::to_string(i + 1);
        engine::Image* frame = kit::Picture(*card.body, name, "frame_slot", kCentre,
                                            {left + i * (kCellW + kGap), 20}, {kCellW, kCellH});
        engine::Transform& cell = frame->transform();
        auto* gift = frame->gameObject().AddComponent<PanelDailyGift>();
        gift->imageFrame = frame;
        auto* button = frame->gameObject().AddComponent<engine::Button>();
        // Only today's cell answers taps; the others keep their look rather than greying out.
        button->disabledColor = button->normalColor;
        gift->buttonDailyGift = button;
        gift->textDay = kit::Label(cell, "TextDay", "Day " + std::to_string(i + 1), 30, {0.5f, 1},
                                   {0, -10}, {kCellW - 10, 44});
        gift->textDay->font = kit::BoldFont();
        // Both rewards are built at the same spot in the cell: the item from the first kDays
        // rewards, the coin one from the kDays after them. Cell 2 takes rewards 2 and kDays + 2.
        // Choosing between them is not done here.
        gift->panelItem = RewardArt(cell, "PanelItem", PanelDailyLoginController::RewardFor(i));
        gift->panelCoin =
            RewardArt(cell, "PanelCoin", PanelDailyLoginController::RewardFor(kDays + i));
        engine::Image* today =
            kit::Picture(cell, "ObjectActive", "ribbon", {0.5f, 0}, {0, -26}, {150, 52});
        // Lets taps on the ribbon through to the cell's button underneath; the check mark below
        // needs the same.
        today->raycastTarget = false;
        kit::Label(today->transform(), "Text", "Today", 26, kCentre, {0, 4}, {140, 40}, kit::kPaper)
            ->font = kit::BoldFont();
        gift->objectActive = &today->gameObject();
        // Added last so that it draws over the reward. Every cell gets both this mark and the
        // "Today" ribbon, and showing the right ones is left to the components.
        engine::Image* claimed =
            kit::Picture(cell, "ObjectClaimed", "icon_check", kCentre, {0, -6}, {96, 96});
        claimed->raycastTarget = false;
        gift->objectClaimed = &claimed->gameObject();
        // Slots count from 0 while names and captions count from 1, so slot 0 holds
        // "PanelDailyGift1".
        panel->panelDailyGifts[i] = gift;
    }
    return card.panel;
}

engine::GameObject* BuildCheatPanel(engine::Transform& canvas) {
    Card card = PanelCard(canvas, "PanelCheat", "Cheats", {760, 460});
    card.panel->SetActive(false);  // the component wakes with its fields set
    engine::Transform& body = *card.body;
    auto* cheat = card.panel->AddComponent<PanelCheat>();
    cheat->buttonDecreaseWorld =
        Stepper(body, "ButtonDecreaseWorld", "icon_arrow_left", {-250, 70});
    cheat->buttonIncreaseWord = Stepper(body, "ButtonIncreaseWorld", "icon_arrow_right", {250, 70});
    // Fits between the steppers: they reach in to 200 units from the centre and the label reaches
    // out to 180, leaving 20 on each side.
    cheat->textWorld = kit::Label(body, "TextWorld", "World 1_1", 48, kCentre, {0, 70}, {360, 80});
    cheat->textWorld->font = kit::BoldFont();
    // The two buttons are 300 wide and centred at -165 and 165, which leaves a gap of 30 between
    // them.
    cheat->buttonAddCoin = Wide(body, "ButtonAddCoin", "orange", "100000 coins", {-165, -100});
    cheat->buttonSave = Wide(body, "ButtonSave", "green", "Save", {165, -100});
    // The close button needs no field in this controller, as PanelCard already gave it its click
    // handler.
    return card.panel;
}

}  // namespace game
