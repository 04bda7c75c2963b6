/*
 * Builds the object trees of the in-game panels in code and wires them to their components.
 * PanelFrame makes a hidden cover with a dimmer and a body; a builder then puts its component on
 * the root, fills the body through the shared helpers for ribbons, titles, buttons and coin
 * amounts, and stores the widgets in the component's fields. The root is switched off before the
 * component is added, so the wiring is finished by the time the panel is first shown.
 * BuildGamePanels runs the builders on one canvas and gives the results to GUIManager, which opens
 * them later.
 */
#include "game/gameplay/GamePanelsParts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlaySoundOnClick.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/PanelBoostItem.h"
#include "game/gameplay/PanelCompleteWorld.h"
#include "game/gameplay/PanelContinue.h"
#include "game/gameplay/PanelEndWorld.h"
#include "game/gameplay/PanelGameOver.h"
#include "game/gameplay/PanelVideoGift.h"
#include "game/gameplay/UiKit.h"
#include "game/menus/PanelFreeCoinController.h"
#include "game/menus/PanelRate.h"

namespace game {

using engine::Transform;
using engine::Vec2;
namespace kit = ui_kit;

namespace {

// An anchor is a fraction of the parent, so this is its middle; positions are then offsets from
// that point, with positive y upwards.
constexpr Vec2 kCentre{0.5f, 0.5f};

// A hidden full-screen panel: a dimmer and a kit panel of `size` in the middle.
engine::GameObject* PanelFrame(Transform& canvas, const std::string& name, const std::string& frame,
                               Vec2 size, Transform** body) {
    engine::GameObject* root = kit::Cover(canvas, name);
    root->SetActive(false);  // wakes, wired, on its first showing
    // Added before the body, so it lies behind the body and over the screen below.
    kit::Dimmer(root->transform());
    *body = &kit::Picture(root->transform(), "Body", frame, kCentre, {0, -10}, size)->transform();
    // The caller gets two things: the root, which carries the component and is switched on and
    // off, and through `body` the picture that holds the visible content.
    return root;
}

// The title ribbon across the top edge of a panel.
void Ribbon(Transform& panel, const std::string& title, float top = 46) {
    // Anchored to the middle of the panel's top edge. The default `top` of 46 is half the ribbon's
    // height of 92, so look at both when changing either.
    engine::Image* ribbon = kit::Picture(panel, "Ribbon", "ribbon", {0.5f, 1}, {0, top}, {460, 92});
    kit::Label(ribbon->transform(), "Title", title, 44, kCentre, {0, 4}, {440, 80}, kit::kPaper)
        ->font = kit::TitleFont();
}

engine::Text* Title(Transform& parent, const std::string& name, const std::string& text, int size,
                    Vec2 position, Vec2 box, engine::Color color = kit::kInk) {
    // A kit label anchored at the parent's centre, in the title font; WideButton uses it for
    // captions as well.
    engine::Text* label = kit::Label(parent, name, text, size, kCentre, position, box, color);
    label->font = kit::TitleFont();
    return label;
}

// A wide kit button with a title-font caption and, when `icon` is given, an icon at its left.
engine::Button* WideButton(Transform& parent, const std::string& name, const std::string& colour,
                           const std::string& caption, Vec2 position, Vec2 size,
                           const std::string& icon = {}, engine::Text** label = nullptr) {
    engine::Button* button = kit::KitButton(parent, name, colour, false, kCentre, position, size);
    button->gameObject().AddComponent<PlaySoundOnClick>();
    float shift = 0;
    if (!icon.empty()) {
        // A button 104 high gets an icon of 62.4 and a shift of 31.2 + 6 = 37.2. The caption moves
        // right by that much, and its box loses twice that plus 20: on a width of 420 it is 325.6.
        // Without an icon the shift is 0 and the caption stays centred.
        float side = size.y * 0.6f;
        kit::Picture(button->transform(), "Icon", icon, {0, 0.5f}, {22, 4}, {side, side})
            ->raycastTarget = false;
        shift = side * 0.5f + 6;
    }
    // Buttons higher than 90 use size 38, lower ones 32: the 104-high button gets 38, the 80-high
    // one 32.
    engine::Text* text = Title(button->transform(), "Label", caption, size.y > 90 ? 38 : 32,
                               {shift, 4}, {size.x - 2 * shift - 20, size.y}, kit::kPaper);
    // Lets a builder keep the caption in its panel's field, as with textWatchAds and textVideo, so
    // that it can be changed after the button is made.
    if (label) *label = text;
    return button;
}

// A coin icon with an amount at its right, centred on `position` together.
engine::Text* CoinAmount(Transform& parent, const std::string& name, Vec2 position, int fontSize,
                         float iconSize) {
    // The row is 360 wide and gives icon and text one common origin, so `position` moves them
    // together.
    Transform& row = kit::Element(parent, name, kCentre, position, {360, iconSize})->transform();
    kit::Picture(row, "Icon", "icon_coin", {0.5f, 0.5f}, {-60, 0}, {iconSize, iconSize});
    // The text's x counts from the row's left edge: 180 to the middle, back 60 to the icon's
    // centre, half the icon, then a gap of 12. An icon of 76 gives 170, one of 80 gives 172. The
    // text starts empty and the caller fills it or keeps the pointer.
    engine::Text* text =
        kit::Label(row, "Text", "", fontSize, {0, 0.5f}, {180 - 60 + iconSize * 0.5f + 12, 4},
                   {200, iconSize}, kit::kInk, engine::Text::Align::Left);
    text->font = kit::TitleFont();
    return text;
}

PanelContinue* BuildContinue(Transform& canvas) {
    Transform* body = nullptr;
    engine::GameObject* root = PanelFrame(canvas, "PanelContinue", "panel", {620, 480}, &body);
    Ribbon(*body, "CONTINUE?");
    // The component sits on the root, not the body, so activating the object that GUIManager holds
    // wakes it.
    auto* panel = root->AddComponent<PanelContinue>();
    kit::Picture(*body, "Life", "icon_life", kCentre, {-120, 88}, {84, 84});
    // Left empty here: the number of revives changes from one showing to the next, so it is the
    // panel's to fill in.
    panel->textNumber = Title(*body, "TextNumber", "", 64, {40, 88}, {220, 90});
    kit::Label(*body, "TextRevives", "revives left", 26, kCentre, {0, 30}, {400, 40});
    // The last argument stores the caption in textWatchAds, so the panel can reword the button
    // without searching its children.
    panel->buttonWatchAds = WideButton(*body, "ButtonWatchAds", "green", "Watch Ads", {0, -60},
                                       {420, 104}, "icon_video", &panel->textWatchAds);
    panel->buttonNo = WideButton(*body, "ButtonNo", "red", "NO, THANKS", {0, -172}, {300, 80});
    return panel;
}

PanelGameOver* BuildGameOver(Transform& canvas) {
    Transform* body = nullptr;
    engine::GameObject* root = PanelFrame(canvas, "PanelGameOver", "panel", {640, 480}, &body);
    Ribbon(*body, "GAME OVER");
    auto* panel = root->AddComponent<PanelGameOver>();
    kit::Label(*body, "TextOffer", "One more life for", 30, kCentre, {0, 110}, {520, 50});
    // The price is printed from the panel's own constant, so the figure on screen follows a change
    // to it.
    CoinAmount(*body, "Price", {0, 44}, 60, 76)->text =
        std::to_string(PanelGameOver::kNumberCoinContinue);
    engine::Text* notice = kit::Label(*body, "TextNotEnoughCoin", "Not enough coins!", 30, kCentre,
                                      {0, -22}, {520, 50}, {0.85f, 0.18f, 0.2f, 1});
    // This field takes the notice's game object, not its Text, so it is the whole object that can
    // be switched.
    panel->textNotEnoughCoin = &notice->gameObject();
    panel->buttonReturn =
        WideButton(*body, "ButtonReturn", "red", "MENU", {-140, -134}, {250, 100}, "icon_home");
    panel->buttonContinue =
        WideButton(*body, "ButtonContinue", "green", "CONTINUE", {140, -134}, {250, 100});
    return panel;
}

PanelFreeCoinController* BuildBonusWheel(Transform& canvas) {
    // Left to right, one amount for each of the five frames; the loop below counts to 5, so a
    // change in length must be made in both places.
    static constexpr int kAmounts[] = {20, 50, 10, 100, 30};
    Transform* body = nullptr;
    engine::GameObject* root = PanelFrame(canvas, "PanelFreeCoin", "panel", {900, 500}, &body);
    Ribbon(*body, "BONUS");
    auto* panel = root->AddComponent<PanelFreeCoinController>();
    // The first frame sits at -320 and the rest follow at -160, 0, 160 and 320. Frames are 136
    // wide, so 24 is left between them, and the outer edges at 388 stay within the 900-wide body.
    const float step = 160, left = -step * 2;
    for (int i = 0; i < 5; ++i) {
        engine::Image* frame = kit::Picture(*body, "Frame" + std::to_string(i), "frame_slot",
                                            kCentre, {left + step * i, 30}, {136, 136});
        frame->raycastTarget = false;
        kit::Picture(frame->transform(), "Coin", "icon_coins", kCentre, {0, 18}, {64, 64})
            ->raycastTarget = false;
        // The frame, text and amount lists grow together, so index i means the same slot in each.
        // Keep the three pushes in one pass.
        panel->imageFrameCoin.push_back(frame);
        panel->textCoinBonus.push_back(
            Title(frame->transform(), "Amount", "", 34, {0, -34}, {130, 44}));
        panel->amountCoin.push_back(kAmounts[i]);
    }
    // Starts above the first frame: it shares that frame's x, `left`.
    panel->arrow = &kit::Picture(*body, "Arrow", "icon_arrow_down", kCentre, {left, 140}, {64, 64})
                        ->gameObject();
    panel->spriteActive = kit::Sprite("frame_slot_active");
    panel->buttonDouble =
        WideButton(*body, "ButtonDouble", "green", "x3", {-160, -160}, {280, 100}, "icon_video");
    panel->buttonClose = WideButton(*body, "ButtonClose", "red", "CLOSE", {170, -160}, {240, 100});
    // Centred at 0 and 300 wide, it overlaps both buttons above, which span -300 to -20 and 50 to
    // 290. It is laid out to take their place, not to stand beside them.
    panel->buttonCloseAfterDouble =
        WideButton(*body, "ButtonCloseAfterDouble", "green", "CONTINUE", {0, -160}, {300, 100});
    return panel;
}

PanelCompleteWorld* BuildCompleteWorld(Transform& canvas) {
    Transform* body = nullptr;
    engine::GameObject* root = PanelFrame(canvas, "PanelCompleteWorld", "panel", {660, 500}, &body);
    Ribbon(*body, "LEVEL CLEAR!");
    auto* panel = root->AddComponent<PanelCompleteWorld>();
    kit::Label(*body, "TextCollected", "coins collected", 26, kCentre, {0, 132}, {400, 40});
    // The amount is empty until the panel sets it; the builder just keeps the text CoinAmount
    // returns.
    panel->textCoin = CoinAmount(*body, "Coins", {0, 74}, 64, 80);
    // The head, caption, coin and amount share one parent, so the whole bonus line can be shown or
    // hidden through panelBonus.
    engine::GameObject* bonus = kit::Element(*body, "PanelBonus", kCentre, {0, 2}, {520, 64});
    panel->panelBonus = bonus;
    kit::Picture(bonus->transform(), "Head", "icon_head_3", kCentre, {-150, 0}, {60, 56});
    kit::Label(bonus->transform(), "Caption", "skin bonus", 26, kCentre, {-30, 0}, {170, 50});
    kit::Picture(bonus->transform(), "Coin", "icon_coin", kCentre, {80, 0}, {44, 44});
    // Made with kit::Label and not Title because it needs left alignment, which Title does not
    // offer; the title font is therefore set by hand.
    panel->textBonus = kit::Label(bonus->transform(), "TextBonus", "", 36, {0.5f, 0.5f}, {170, 2},
                                  {120, 56}, kit::kInk, engine::Text::Align::Left);
    panel->textBonus->font = kit::TitleFont();
    panel->buttonDoubleCoin = WideButton(*body, "ButtonDoubleCoin", "purple", "x2", {-150, -140},
                                         {260, 100}, "icon_video");
    panel->buttonContinue =
        WideButton(*body, "ButtonContinue", "green", "NEXT", {150, -140}, {260, 100}, "icon_play");
    return panel;
}

PanelEndWorld* BuildEndWorld(Transform& canvas) {
    Transform* body = nullptr;
    engine::GameObject* root = PanelFrame(canvas, "PanelEndWorld", "panel", {940, 420}, &body);
    Ribbon(*body, "CASTLE CLEAR!");
    auto* panel = root->AddComponent<PanelEndWorld>();
    kit::Picture(*body, "Key", "icon_key", kCentre, {0, 96}, {84, 84});
    // The message starts empty, and the component receives the Text to write into. Its box is 800
    // wide inside a 940-wide body, which leaves 70 at either side.
    panel->textMessage = kit::Label(*body, "TextMessage", "", 34, kCentre, {0, 4}, {800, 90},
                                    kit::kInk, engine::Text::Align::Left);
    panel->textMessage->font = kit::TitleFont();
    panel->buttonOk = WideButton(*body, "ButtonOk", "green", "OK", {0, -132}, {220, 96});
    return panel;
}

PanelRate* BuildRate(Transform& canvas) {
    Transform* body = nullptr;
    engine::GameObject* root = PanelFrame(canvas, "PanelRate", "panel", {640, 440}, &body);
    Ribbon(*body, "RATE US");
    auto* panel = root->AddComponent<PanelRate>();
    kit::Label(*body, "TextAsk", "Do you enjoy the game?", 30, kCentre, {0, 112}, {560, 50});
    for (int i = 0; i < 5; ++i) {
        // Names count from 1 and the list from 0, so "Star1" is btnStars[0]. The centres run from
        // -216 to 216 in steps of 108; at 92 wide, the stars are 16 apart.
        engine::Image* star = kit::Picture(*body, "Star" + std::to_string(i + 1), "icon_star_full",
                                           kCentre, {-216.0f + 108 * i, 20}, {92, 92});
        // The star picture itself becomes the button, so it gets its click sound here, which
        // WideButton would otherwise have added.
        auto* button = star->gameObject().AddComponent<engine::Button>();
        // Equal colours mean a press does not tint the star.
        button->pressedColor = button->normalColor;
        star->gameObject().AddComponent<PlaySoundOnClick>();
        panel->btnStars.push_back(button);
    }
    panel->buttonRate = WideButton(*body, "ButtonRate", "green", "RATE", {0, -118}, {300, 100});
    return panel;
}

// One boost as the player sees it: what it gives, how its frame is labelled, and what it costs in
// videos or in coins. BuildBoostFrame turns a row of this into a frame.
struct BoostChoice {
    Item type;
    const char* name;  // of the frame's buttons, e.g. ButtonUseMushroom
    const char* title;
    const char* icon;
    int videos, coins;
};

// Videos and prices of the three boosts: the bullet power includes being big, so it costs most.
constexpr BoostChoice kBoosts[] = {
    {Item::MUSHROOM, "Mushroom", "MUSHROOM", "icon_mushroom", 1, 200},
    {Item::BULLET, "Bullet", "FIRE POWER", "icon_bullet", 2, 400},
    {Item::SHIELD, "Shield", "SHIELD", "icon_shield", 1, 150},
};

// Builds one boost's frame at offset `x` and wires its FrameBoostItem. The check mark, the USE
// button and the two purchase buttons share the row at y = -84, so they are alternative states of
// one place on the frame.
FrameBoostItem* BuildBoostFrame(Transform& body, PanelBoostItem* panel, const BoostChoice& c,
                                float x) {
    engine::Image* frame = kit::Picture(body, "Frame" + std::string(c.name), "frame_slot_active",
                                        kCentre, {x, 36}, {270, 320});
    Transform& t = frame->transform();
    auto* item = frame->gameObject().AddComponent<FrameBoostItem>();
    item->type = c.type;
    item->imageFrame = frame;
    item->spriteFrameActive = kit::Sprite("frame_slot_active");
    item->spriteFrameNormal = kit::Sprite("frame_slot_used");
    item->numberVideo = c.videos;
    item->numberCoin = c.coins;
    // The way back from a frame to its panel. The panel's component must therefore exist before
    // its frames are built.
    item->panelBoostItem = panel;
    Title(t, "Name", c.title, 30, {0, 126}, {250, 44});
    kit::Picture(t, "Icon", c.icon, kCentre, {0, 46}, {100, 100})->raycastTarget = false;
    item->textNumberItem = kit::Label(t, "TextNumberItem", "", 26, kCentre, {0, -24}, {250, 36});
    item->textNumberItem->font = kit::BoldFont();
    // The shield shows no count. The text is still made and merely hidden, so the pointer is valid
    // for every boost.
    if (c.type == Item::SHIELD) item->textNumberItem->gameObject().SetActive(false);
    engine::Image* check = kit::Picture(t, "Check", "icon_check", kCentre, {0, -84}, {90, 90});
    check->raycastTarget = false;
    item->objectCheck = &check->gameObject();
    // Hidden at the start, as it lies right where the buttons are.
    check->gameObject().SetActive(false);
    item->buttonUse =
        WideButton(t, "ButtonUse" + std::string(c.name), "green", "USE", {0, -84}, {200, 80});
    // The price comes from the same `c.coins` as numberCoin, so the caption and the stored cost
    // agree. This button spans x from -126 to 2 and the video button from 2 to 126: they meet
    // without overlapping, so widening one means moving the other.
    item->buttonCoin = WideButton(t, "ButtonCoin" + std::string(c.name), "orange",
                                  std::to_string(c.coins), {-62, -84}, {128, 72}, "icon_coin");
    item->buttonVideo = WideButton(t, "ButtonVideo" + std::string(c.name), "purple", "", {64, -84},
                                   {124, 72}, "icon_video", &item->textVideo);
    item->textNotEnoughCoin = kit::Label(t, "TextNotEnoughCoin", "Not enough coins!", 22, kCentre,
                                         {0, -140}, {260, 30}, {0.85f, 0.18f, 0.2f, 1});
    item->textNotEnoughCoin->font = kit::BoldFont();
    // The notice waits hidden below the buttons until the frame has a reason to show it.
    item->textNotEnoughCoin->gameObject().SetActive(false);
    return item;
}

PanelBoostItem* BuildBoostItems(Transform& canvas) {
    Transform* body = nullptr;
    engine::GameObject* root = PanelFrame(canvas, "PanelBoostItem", "panel", {980, 540}, &body);
    Ribbon(*body, "BOOSTS");
    auto* panel = root->AddComponent<PanelBoostItem>();
    // The frames stand at -310, 0 and 310; at 270 wide, there is 40 between neighbours.
    float x = -310;
    // The place in kBoosts decides the slot in frameBoostItem. The kMushroom and kBullet indexes
    // used further down pick frames by slot, so reordering the table means changing those
    // constants too.
    for (int i = 0; i < 3; ++i, x += 310)
        panel->frameBoostItem[i] = BuildBoostFrame(*body, panel, kBoosts[i], x);
    kit::Picture(*body, "ProgressBack", "bar_back", kCentre, {-150, -196}, {420, 36});
    // The fill has the position and size of the bar behind it. As a Filled image it is uncovered
    // by fillAmount, so the picture is not squeezed when the bar is partly full.
    engine::Image* fill =
        kit::Picture(*body, "Progress", "bar_fill_gold", kCentre, {-150, -196}, {420, 36});
    fill->type = engine::Image::Type::Filled;
    fill->fillAmount = 0;
    // The bar is the power the player starts with: half for big, full for fire.
    kit::Label(*body, "TextPower", "POWER", 24, kCentre, {-150, -194}, {420, 36}, {1, 1, 1, 1});
    // Both frames point at this one bar, so each of them changes the same fill. The shield adds no
    // power and gets no bar here.
    panel->frameBoostItem[PanelBoostItem::kMushroom]->imageProgress = fill;
    panel->frameBoostItem[PanelBoostItem::kBullet]->imageProgress = fill;
    panel->buttonStart =
        WideButton(*body, "ButtonStart", "green", "START", {290, -196}, {280, 96}, "icon_play");
    return panel;
}

// One slot of the gift panel: the reward itself, and how it is drawn. The caption is typed apart
// from the amount, so changing the 50 in the first row means changing its "+50" as well.
struct GiftChoice {
    ItemVideoConfig item;
    const char* icon;
    const char* caption;
};

// The gift's rewards, left to right: coins most often, the bullet power least.
const GiftChoice kGifts[] = {
    {{Item::COIN, 50, 4}, "icon_coins", "+50"},
    {{Item::MUSHROOM, 0, 3}, "icon_mushroom", "GROW"},
    {{Item::COIN, 100, 2}, "icon_coins", "+100"},
    {{Item::SHIELD, 0, 2}, "icon_shield", "SHIELD"},
    {{Item::BULLET, 0, 1}, "icon_bullet", "FIRE"},
};

PanelVideoGift* BuildVideoGift(Transform& canvas) {
    Transform* body = nullptr;
    engine::GameObject* root = PanelFrame(canvas, "PanelVideoGift", "panel", {900, 480}, &body);
    Ribbon(*body, "GIFT");
    auto* panel = root->AddComponent<PanelVideoGift>();
    kit::Label(*body, "TextTitle", "Your reward for watching", 28, kCentre, {0, 150}, {600, 40});
    // The same spacing as the bonus wheel: five frames from -320 to 320. A sixth gift would be
    // centred at 480, outside the 900-wide body that ends at 450, so a longer table needs a new
    // step or a wider panel.
    const float step = 160, left = -step * 2;
    int i = 0;
    for (const GiftChoice& gift : kGifts) {
        engine::Image* frame = kit::Picture(*body, "Frame" + std::to_string(i), "frame_slot",
                                            kCentre, {left + step * i, 0}, {136, 136});
        frame->raycastTarget = false;
        kit::Picture(frame->transform(), "Icon", gift.icon, kCentre, {0, 18}, {64, 64})
            ->raycastTarget = false;
        Title(frame->transform(), "Caption", gift.caption, 28, {0, -36}, {130, 40});
        // Frames and rewards are added in the same pass, so imageFrameCoin[i] is the picture of
        // items[i].
        panel->imageFrameCoin.push_back(frame);
        panel->items.push_back(gift.item);
        ++i;
    }
    // Placed over the first frame to begin with, as in the bonus wheel.
    panel->arrow = &kit::Picture(*body, "Arrow", "icon_arrow_down", kCentre, {left, 104}, {64, 64})
                        ->gameObject();
    panel->spriteActive = kit::Sprite("frame_slot_active");
    // GUIManager::ReadPauseKey also looks at this button: the Back key closes the gift only while
    // it is active.
    panel->buttonClose = WideButton(*body, "ButtonClose", "green", "CLOSE", {0, -150}, {260, 96});
    return panel;
}

}  // namespace

GamePanelsParts BuildGamePanels(Transform& canvas, GUIManager* gui) {
    GamePanelsParts parts;
    // Each builder adds its cover to the same canvas, so the order of these calls is the order of
    // drawing: a later panel lies above an earlier one if both are open.
    parts.panelContinue = BuildContinue(canvas);
    parts.panelGameOver = BuildGameOver(canvas);
    parts.panelFreeCoin = BuildBonusWheel(canvas);
    parts.panelCompleteWorld = BuildCompleteWorld(canvas);
    parts.panelEndWorld = BuildEndWorld(canvas);
    parts.panelRate = BuildRate(canvas);
    parts.panelBoostItem = BuildBoostItems(canvas);
    parts.panelVideoGift = BuildVideoGift(canvas);
    // Without an interface to wire, the parts are still complete, and the caller can drive them
    // directly.
    if (!gui) return parts;
    // The boost and gift panels are handed over as components because GUIManager uses their
    // members, such as isBoostRevive and OnClickClose. For the other six it needs nothing but to
    // switch the object, so it gets just that.
    gui->panelBoostItem = parts.panelBoostItem;
    gui->panelVideoGift = parts.panelVideoGift;
    gui->panelContinue = &parts.panelContinue->gameObject();
    gui->panelGameOver = &parts.panelGameOver->gameObject();
    gui->panelFreeCoin = &parts.panelFreeCoin->gameObject();
    gui->panelCompleteWorld = &parts.panelCompleteWorld->gameObject();
    gui->panelEndWorld = &parts.panelEndWorld->gameObject();
    gui->panelRate = &parts.panelRate->gameObject();
    return parts;
}

}  // namespace game
