/*
 * Builds the in-game interface widget by widget: the HUD, the on-screen controls, the time-out
 * banner and the pause and start panels, all under one canvas object. BuildGameUi creates that
 * canvas switched off, has the builders hang their parts on it, stores the resulting pointers in
 * the GUIManager and the gameplay controller, and switches the canvas on last. The helpers make
 * single widgets and return the pointer that a builder keeps. The order of the calls matters in
 * places, since the fire button can only be dressed once the controls exist.
 */
#include "game/gameplay/GameUiParts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PlaySoundOnClick.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePanelsParts.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelPause.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/gameplay/UiKit.h"
#include "game/menus/PanelShopController.h"
#include "game/menus/ShopPanels.h"

namespace game {

using engine::Transform;
using engine::Vec2;
namespace kit = ui_kit;

namespace {

// Anchors are fractions of the parent, x from the left edge and y from the bottom, so {0, 1} is
// the top-left corner.
constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kCentre{0.5f, 0.5f};
constexpr float kHudTop = -18, kHudHeight = 64;
constexpr int kHudFont = 28;
constexpr float kFireBadgeAlpha = 0.8f;  // the bullet badge, as see-through as the controls

// A dark rounded pill of the HUD with an optional icon at its left and a text.
engine::Text* HudPill(Transform& hud, const std::string& name, const std::string& icon, Vec2 anchor,
                      Vec2 position, float width) {
    engine::Image* pill =
        kit::Picture(hud, name, "hud_pill", anchor, position, {width, kHudHeight});
    // The pill only displays, so it must not catch touches meant for what lies under it.
    pill->raycastTarget = false;
    Transform& t = pill->transform();
    float textLeft = 18;
    if (!icon.empty()) {
        kit::Picture(t, "Icon", icon, {0, 0.5f}, {12, 0}, {44, 44})->raycastTarget = false;
        // Clears the icon: 12 of margin plus 44 of picture plus a gap of 8.
        textLeft = 64;
    }
    // The text gets what is left of the pill after its start and a right margin of 14: a 160 wide
    // pill with an icon leaves 160 - 64 - 14 = 82.
    return kit::Label(t, "Text", "", kHudFont, {0, 0.5f}, {textLeft, 0},
                      {width - textLeft - 14, kHudHeight}, kit::kPaper, engine::Text::Align::Left);
}

// Adds the click sound and hands the same button back, so that a call can be wrapped around the
// making of a button.
engine::Button* WithClick(engine::Button* button) {
    button->gameObject().AddComponent<PlaySoundOnClick>();
    return button;
}

// A round kit button with an icon on it.
engine::Button* RoundButton(Transform& parent, const std::string& name, const std::string& colour,
                            const std::string& icon, Vec2 position, float size,
                            engine::Image** iconOut = nullptr) {
    // The icon takes 55% of the button's size, about 68 on a button of 124. Pass `iconOut` when
    // the picture has to change later, as the sound button does.
    engine::Button* button =
        kit::KitButton(parent, name, colour, true, kCentre, position, {size, size});
    engine::Image* image = kit::Icon(button->transform(), icon, size * 0.55f);
    if (iconOut) *iconOut = image;
    return WithClick(button);
}

engine::Button* WideButton(Transform& parent, const std::string& name, const std::string& colour,
                           const std::string& label, Vec2 position, Vec2 size) {
    engine::Button* button = kit::KitButton(parent, name, colour, false, kCentre, position, size);
    kit::Label(button->transform(), "Label", label, 40, kCentre, {0, 4}, size, kit::kPaper)->font =
        kit::TitleFont();
    return WithClick(button);
}

// The title ribbon across the top edge of a panel.
void Ribbon(Transform& panel, engine::Text** textOut, const std::string& title, float top) {
    // The ribbon hangs on the middle of the panel's top edge, and a positive `top` lifts it above
    // that edge. The panels here pass 46, half its height.
    engine::Image* ribbon = kit::Picture(panel, "Ribbon", "ribbon", {0.5f, 1}, {0, top}, {460, 92});
    engine::Text* text = kit::Label(ribbon->transform(), "Title", title, 44, kCentre, {0, 4},
                                    {440, 80}, kit::kPaper);
    text->font = kit::TitleFont();
    // Asked for only when the title is set later; a fixed title such as "PAUSED" passes null.
    if (textOut) *textOut = text;
}

// A hidden full-screen panel: a dimmer and a kit panel of `size` in the middle.
engine::GameObject* PanelFrame(Transform& canvas, const std::string& name, const std::string& frame,
                               Vec2 size, Transform** body) {
    // The caller puts its panel component on the returned root and its widgets on `body`, which is
    // written without a null check. Switching the root off or on therefore takes the dimmer and
    // the body with it.
    engine::GameObject* root = kit::Cover(canvas, name);
    root->SetActive(false);  // wakes, wired, on its first showing
    kit::Dimmer(root->transform());
    *body = &kit::Picture(root->transform(), "Body", frame, kCentre, {0, -10}, size)->transform();
    return root;
}

// `play` may be null, which leaves the HUD built but its texts unassigned; `gui` is required. The
// pills at the left stand 16 apart: the level ends at 24 + 230 = 254 and the coins start at 270,
// end at 430 and are followed by the lives at 446. Change one width and the later positions have
// to move too.
void BuildHud(Transform& canvas, GamePlayController* play, GUIManager* gui) {
    Transform& hud = kit::Cover(canvas, "HUD")->transform();
    engine::Text* world = HudPill(hud, "World", "", kTopLeft, {24, kHudTop}, 230);
    world->align = engine::Text::Align::Center;
    // Without an icon the title needs no left inset, so its box is stretched over the whole pill
    // and the centred text sits in the true middle.
    world->GetComponent<engine::RectTransform>()->Place({0, 0.5f}, {0, 0}, {230, kHudHeight});
    engine::Text* coin = HudPill(hud, "Coin", "icon_coin", kTopLeft, {270, kHudTop}, 160);
    engine::Text* life = HudPill(hud, "Life", "icon_life", kTopLeft, {446, kHudTop}, 160);
    engine::Text* time = HudPill(hud, "Time", "icon_clock", kTopRight, {-130, kHudTop}, 230);
    if (play) {
        play->textWorld = world;
        play->textCoin = coin;
        play->textLive = life;
        play->textTime = time;
    }
    engine::Image* pause =
        kit::Picture(hud, "ButtonPause", "control_pause_normal", kTopRight, {-22, -12}, {92, 92});
    auto* button = pause->gameObject().AddComponent<engine::Button>();
    // The press is shown by the other sprite alone; equal colours keep a tint from being laid over
    // it.
    button->pressedColor = button->normalColor;
    button->pressedSprite = kit::Sprite("control_pause_pressed");
    gui->buttonPause = WithClick(button);
    // The shop, left of the clock: it pauses the level as the pause button does.
    engine::Button* shop =
        kit::KitButton(hud, "ButtonShopHud", "purple", true, kTopRight, {-372, -14}, {84, 84});
    kit::Icon(shop->transform(), "icon_shop", 50);
    gui->buttonShop = WithClick(shop);
}

// The bullet in use, in a small frame at the fire button's top-right corner, and the canvas group
// that fades the button while it reloads.
void DressFireButton(GUIManager* gui) {
    // Reads the button from `gui`, so the controls must have been stored there first. Without a
    // fire button neither the badge nor the bullet sprites are set up.
    engine::Button* fire = gui->buttonFire;
    if (!fire) return;
    gui->canvasButtonFire = fire->gameObject().AddComponent<engine::CanvasGroup>();
    // On the button's picture, not its wider touch zone.
    Transform& picture = fire->targetGraphic ? fire->targetGraphic->transform() : fire->transform();
    engine::Image* frame =
        kit::Picture(picture, "BulletFrame", "frame_slot", kTopRight, {8, 8}, {44, 44});
    // A touch on the frame has to reach the fire button beneath it.
    frame->raycastTarget = false;
    frame->color.a = kFireBadgeAlpha;
    gui->iconBullet = kit::Icon(frame->transform(), "icon_bullet_0", 30);
    gui->iconBullet->GetComponent<engine::RectTransform>()->anchoredPosition = {};
    gui->iconBullet->color.a = kFireBadgeAlpha;
    // Collects icon_bullet_0, icon_bullet_1 and so on until a number has no sprite, so the index
    // in spriteBullet equals the bullet's number. The pictures must be numbered without a gap: if
    // 2 is absent, 3 is never looked for.
    for (int id = 0;; ++id) {
        auto sprite = kit::Sprite("icon_bullet_" + std::to_string(id));
        if (!sprite) break;
        gui->spriteBullet.push_back(sprite);
    }
}

// A plain banner: no panel component or button is added here, so it has to be shown and hidden
// from outside through the returned object.
engine::GameObject* BuildTimeOut(Transform& canvas) {
    engine::GameObject* root = kit::Cover(canvas, "PanelTimeOut");
    root->SetActive(false);
    kit::Dimmer(root->transform(), 0.4f);
    Transform& body =
        kit::Picture(root->transform(), "Body", "ribbon", kCentre, {0, 0}, {560, 130})->transform();
    kit::Picture(body, "Clock", "icon_clock", {0, 0.5f}, {40, 4}, {72, 72});
    kit::Label(body, "Text", "TIME UP!", 60, kCentre, {40, 6}, {440, 110}, kit::kPaper)->font =
        kit::TitleFont();
    return root;
}

// The component is added while the root is still off, which leaves time to fill in its buttons and
// sprites before it wakes.
PanelPause* BuildPausePanel(Transform& canvas) {
    Transform* body = nullptr;
    engine::GameObject* root = PanelFrame(canvas, "PanelPause", "panel", {600, 420}, &body);
    Ribbon(*body, nullptr, "PAUSED", 46);
    auto* panel = root->AddComponent<PanelPause>();
    panel->buttonRate =
        RoundButton(*body, "ButtonRate", "orange", "icon_star_full", {-150, 50}, 124);
    // Keeps the icon's image as well as the button, because the two sprites loaded below are
    // alternatives for that one picture.
    panel->buttonSound = RoundButton(*body, "ButtonSound", "blue", "icon_sound_on", {0, 50}, 124,
                                     &panel->imageSound);
    panel->buttonHome = RoundButton(*body, "ButtonHome", "red", "icon_home", {150, 50}, 124);
    panel->buttonResume =
        WideButton(*body, "ButtonResume", "green", "RESUME", {0, -110}, {340, 104});
    panel->spriteSoundOn = kit::Sprite("icon_sound_on");
    panel->spriteSoundOff = kit::Sprite("icon_sound_off");
    return panel;
}

// A button of the start panel's bottom row, at the same height and size as its neighbours but not
// clickable. The row is spaced 130 apart around the middle: -195, -65, 65, 195.
engine::Button* DisabledRound(Transform& body, const std::string& name, const std::string& colour,
                              const std::string& icon, float x) {
    engine::Button* button = RoundButton(body, name, colour, icon, {x, -178}, 100);
    button->interactable = false;  // its screen comes later
    return button;
}

// The title and the life count are left empty here; the panel receives pointers to both texts so
// that they can be filled in later.
PanelStartWorld* BuildStartPanel(Transform& canvas) {
    Transform* body = nullptr;
    engine::GameObject* root = PanelFrame(canvas, "PanelStartWorld", "panel", {660, 520}, &body);
    auto* panel = root->AddComponent<PanelStartWorld>();
    Ribbon(*body, &panel->textWorld, "", 46);
    panel->iconHead =
        kit::Picture(*body, "IconHead", "icon_head_0", kCentre, {-90, 100}, {130, 110});
    panel->textLife = kit::Label(*body, "TextLife", "", 56, kCentre, {85, 96}, {180, 90}, kit::kInk,
                                 engine::Text::Align::Left);
    panel->textLife->font = kit::TitleFont();
    panel->buttonContinue =
        WideButton(*body, "ButtonContinue", "green", "CONTINUE", {0, -34}, {360, 108});
    panel->buttonHome = DisabledRound(*body, "ButtonHome", "red", "icon_home", -195);
    panel->buttonReset = DisabledRound(*body, "ButtonReset", "orange", "icon_reset", -65);
    panel->buttonFreeCoin = DisabledRound(*body, "ButtonFreeCoin", "purple", "icon_video", 65);
    // The last place of the bottom row, made directly as a round button because this one stays
    // clickable. Its height and size must match those in DisabledRound.
    panel->buttonShop = RoundButton(*body, "ButtonShop", "blue", "icon_shop", {195, -178}, 100);
    return panel;
}

}  // namespace

// Call this before BuildGameUi if the controller is to receive the HUD texts and the interface.
GamePlayController* BuildGamePlayController(engine::World& world) {
    return world.CreateGameObject("GamePlayController")->AddComponent<GamePlayController>();
}

GameUiParts BuildGameUi(engine::World& world, GamePlayController* play, InputController* input) {
    GameUiParts parts;
    parts.canvas = world.CreateGameObject("GUIManager");
    // Everything below wakes together once wired, when the canvas is switched on at the end.
    parts.canvas->SetActive(false);
    parts.canvas->AddComponent<engine::Canvas>();
    Transform& canvas = parts.canvas->transform();
    auto* gui = parts.canvas->AddComponent<GUIManager>();
    parts.guiManager = gui;
    BuildHud(canvas, play, gui);
    parts.controls = OnScreenControls::Build(canvas, input);
    // These pointers have to be in place before DressFireButton, which finds the fire button
    // through `gui`.
    gui->panelController = parts.controls.root;
    gui->buttonFire = parts.controls.buttonFire;
    gui->buttonPipe = parts.controls.buttonPipe;
    DressFireButton(gui);
    parts.panelTimeOut = BuildTimeOut(canvas);
    parts.panelPause = BuildPausePanel(canvas);
    parts.panelStartWorld = BuildStartPanel(canvas);
    gui->panelShop = shop_panels::BuildGameShop(canvas);
    gui->panelShopStartTemplate = &shop_panels::ShopStartTemplate();
    BuildGamePanels(canvas, gui);
    gui->panelTimeOut = parts.panelTimeOut;
    gui->panelPause = parts.panelPause;
    gui->panelStartWorld = parts.panelStartWorld;
    // The interface can also be built without a gameplay controller.
    if (play) play->guiManager = gui;
    // Must stay last: parts added after this would wake before their pointers are set. The panels
    // switched off on their own stay hidden.
    parts.canvas->SetActive(true);
    return parts;
}

}  // namespace game
