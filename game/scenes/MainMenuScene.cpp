#include "game/scenes/MainMenuScene.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/core/PlaySoundOnClick.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/UiKit.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/DamagedSettingsNotice.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/PanelShopMenuController.h"
#include "game/scenes/MenuPanels.h"
#include "game/services/BuildSettings.h"

namespace game {
namespace {

using namespace engine;
namespace kit = ui_kit;

constexpr Vec2 kCentre{0.5f, 0.5f};
// The banner takes the bottom 100 canvas units; nothing of the menu goes below this.
constexpr float kBannerClearance = 110;
constexpr Vec2 kSideButton{132, 132};

void Backdrop(Transform& canvas, const char* layer) {
    GameObject* bg = kit::Cover(canvas, layer);
    auto* image = bg->AddComponent<Image>();
    std::string path =
        Platform::Asset(std::string("tilesets/overworld_") + layer + ".png").string();
    image->sprite = Sprite::FromTexture(Texture::Shared(path));
    image->raycastTarget = false;
}

// A title with a dark copy under it, so it reads over the bright sky.
void Title(Transform& canvas, const std::string& text) {
    kit::Label(canvas, "TitleShadow", text, 104, kCentre, {6, 184}, {1100, 150},
               {0.16f, 0.1f, 0.3f, 0.9f})
        ->font = kit::TitleFont();
    kit::Label(canvas, "Title", text, 104, kCentre, {0, 190}, {1100, 150}, {1, 0.85f, 0.22f, 1})
        ->font = kit::TitleFont();
}

Text* Counter(Transform& canvas, const char* name, Vec2 at, const std::string& icon, int value) {
    GameObject* pill = kit::Element(canvas, name, {0, 1}, at, {180, 60});
    kit::Picture(pill->transform(), "Back", "hud_pill", kCentre, {0, 0}, {180, 60});
    kit::Picture(pill->transform(), "Icon", icon, {0, 0.5f}, {12, 0}, {44, 44});
    Text* label = kit::Label(pill->transform(), "Value", "x" + std::to_string(value), 30, {1, 0.5f},
                             {-18, 0}, {110, 50}, kit::kPaper, Text::Align::Right);
    label->font = kit::BoldFont();
    return label;
}

// A round button with a pictured action and its caption on a dark pill under the icon, so it
// reads over any part of the backdrop. Returns the button and (through `caption`) the label.
Button* SideButton(Transform& canvas, const std::string& name, const char* colour, Vec2 anchor,
                   Vec2 at, const std::string& icon, const std::string& text,
                   Text** caption = nullptr) {
    Button* b = kit::KitButton(canvas, name, colour, true, anchor, at, kSideButton);
    kit::Picture(b->transform(), "Icon", icon, kCentre, {0, 14}, {72, 72})->raycastTarget = false;
    Image* pill =
        kit::Picture(b->transform(), "Caption", "hud_pill", {0.5f, 0}, {0, -18}, {150, 46});
    pill->raycastTarget = false;
    Text* label =
        kit::Label(pill->transform(), "Label", text, 28, kCentre, {0, 1}, {140, 40}, kit::kPaper);
    label->font = kit::BoldFont();
    if (caption) *caption = label;
    return b;
}

Button* CornerButton(Transform& canvas, const std::string& name, const char* colour, Vec2 at,
                     const std::string& icon, Image** iconImage = nullptr) {
    Button* b = kit::KitButton(canvas, name, colour, true, {1, 1}, at, {96, 96});
    Image* image = kit::Icon(b->transform(), icon, 54);
    if (iconImage) *iconImage = image;
    return b;
}

void Clicks(Button* button) {
    button->gameObject().AddComponent<PlaySoundOnClick>();
}

void TellIfNotSaving() {
    // Once a run, and only to a player at a window: the log has said it already.
    static bool told = false;
    const Application* app = Application::Instance();
    if (told || !Settings::Store().IsReadOnly() || !app || app->config().headless) return;
    told = true;
    ConfirmPopup::Init()->ShowConfirmBox(
        "Progress not saved",
        "Your saved game is loaded, but its folder cannot be written: what you win from now on "
        "lasts only until the game closes.",
        {}, {}, "OK");
}

}  // namespace

MainMenuController* BuildMainMenuScene(World& world) {
    GameObject* cam = world.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = {0.42f, 0.72f, 0.95f, 1};

    GameObject* canvasObject = world.CreateGameObject("Canvas");
    canvasObject->SetActive(false);  // the controller wakes with its fields set
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<RectTransform>()->Stretch();
    Transform& canvas = canvasObject->transform();

    Backdrop(canvas, "bg1");
    Backdrop(canvas, "bg2");
    Title(canvas, "Mirelo's Quest");

    int skin = DataManager::CurrentSkin();
    if (skin < 0 || skin > 5) skin = 0;
    kit::Picture(canvas, "Hero", "icon_head_" + std::to_string(skin), kCentre, {0, 62}, {100, 100})
        ->raycastTarget = false;

    auto* menu = canvasObject->AddComponent<MainMenuController>();
    menu->buttonPlay =
        kit::KitButton(canvas, "ButtonPlay", "green", false, kCentre, {0, -62}, {340, 116});
    kit::Label(menu->buttonPlay->transform(), "Label", "PLAY", 56, kCentre, {0, 4}, {320, 100},
               kit::kPaper)
        ->font = kit::TitleFont();
    Image* levelPill = kit::Picture(canvas, "LevelPill", "hud_pill", kCentre, {0, -158}, {260, 52});
    levelPill->raycastTarget = false;
    kit::Label(levelPill->transform(), "Level", GamePlayController::WorldTitle(GameData::world), 30,
               kCentre, {0, 1}, {240, 46}, kit::kPaper)
        ->font = kit::BoldFont();

    menu->textCoin = Counter(canvas, "Coins", {30, -30}, "icon_coin", GameData::coin);
    Counter(canvas, "Lives", {230, -30}, "icon_life", GameData::life);

    menu->spriteSoundOn = kit::Sprite("icon_sound_on");
    menu->spriteSoundOff = kit::Sprite("icon_sound_off");
    menu->buttonSound =
        CornerButton(canvas, "ButtonSound", "blue", {-30, -24}, "icon_sound_on", &menu->imageSound);
    menu->buttonRate = CornerButton(canvas, "ButtonRate", "orange", {-142, -24}, "icon_star_full");

    // Side columns, clear of the banner at the bottom.
    const float low = -360 + kBannerClearance + kSideButton.y / 2 + 20;
    menu->buttonShop =
        SideButton(canvas, "ButtonShop", "purple", {0, 0.5f}, {48, 70}, "icon_shop", "Shop");
    menu->buttonDailyLogin = SideButton(canvas, "ButtonDailyLogin", "orange", {0, 0.5f}, {48, low},
                                        "icon_calendar", "Daily");
    menu->buttonFreeCoin = SideButton(canvas, "ButtonFreeCoin", "green", {1, 0.5f}, {-48, 70},
                                      "icon_coins", "Free", &menu->textFreeCoin);
    // Free coins are paid for with a video: its badge on the button's corner.
    kit::Picture(menu->buttonFreeCoin->transform(), "VideoBadge", "icon_video", {1, 1}, {8, 8},
                 {48, 48})
        ->raycastTarget = false;
    menu->buttonCheat =
        SideButton(canvas, "ButtonCheat", "red", {1, 0.5f}, {-48, low}, "icon_key", "Cheat");
    for (Button* b : {menu->buttonPlay, menu->buttonSound, menu->buttonRate, menu->buttonShop,
                      menu->buttonDailyLogin, menu->buttonFreeCoin, menu->buttonCheat})
        Clicks(b);

    // Panels after the buttons: a later sibling draws on top and takes the pointers.
    PanelShopMenuController* shop = BuildShopPanel(canvas);
    menu->panelShop = &shop->gameObject();
    menu->panelDailyLogin = BuildDailyLoginPanel(canvas);
    // The shop's daily-reward prizes open the daily rewards over the shop.
    shop->panelDailyLogin = menu->panelDailyLogin;
    menu->panelCheat = BuildCheatPanel(canvas);

    canvasObject->SetActive(true);
    // The menu hides its cheat button when it wakes; a testers' build shows it again.
    if (BuildSettings::Cheats()) {
        menu->buttonCheat->gameObject().SetActive(true);
        menu->buttonCheat->onClick.Add([menu] { menu->OnClickCheat(); });
    }
    // A save that had to be set aside is reported over the menu, once per run.
    DamagedSettingsNotice::ShowOnce();
    TellIfNotSaving();
    return menu;
}

}  // namespace game
