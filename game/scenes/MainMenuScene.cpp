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
#include "game/core/SoundController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/UiKit.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/DamagedSettingsNotice.h"
#include "game/services/LoadingSceneManager.h"

namespace game {
namespace {

using namespace engine;

void Backdrop(Transform& canvas, const char* layer) {
    GameObject* bg = ui_kit::Cover(canvas, layer);
    auto* image = bg->AddComponent<Image>();
    std::string path =
        Platform::Asset(std::string("tilesets/overworld_") + layer + ".png").string();
    image->sprite = Sprite::FromTexture(Texture::Load(path));
    image->raycastTarget = false;
}

// A title with a dark copy under it, so it reads over the bright sky.
void Title(Transform& canvas, const std::string& text) {
    ui_kit::Label(canvas, "TitleShadow", text, 112, {0.5f, 0.5f}, {6, 144}, {1100, 160},
                  {0.16f, 0.1f, 0.3f, 0.9f})
        ->font = ui_kit::TitleFont();
    ui_kit::Label(canvas, "Title", text, 112, {0.5f, 0.5f}, {0, 150}, {1100, 160},
                  {1, 0.85f, 0.22f, 1})
        ->font = ui_kit::TitleFont();
}

void Counter(Transform& canvas, const char* name, Vec2 at, const std::string& icon, int value) {
    GameObject* pill = ui_kit::Element(canvas, name, {0, 1}, at, {180, 60});
    ui_kit::Picture(pill->transform(), "Back", "hud_pill", {0.5f, 0.5f}, {0, 0}, {180, 60});
    ui_kit::Picture(pill->transform(), "Icon", icon, {0, 0.5f}, {12, 0}, {44, 44});
    ui_kit::Label(pill->transform(), "Value", "x" + std::to_string(value), 30, {1, 0.5f}, {-18, 0},
                  {110, 50}, ui_kit::kPaper, Text::Align::Right)
        ->font = ui_kit::BoldFont();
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

void BuildMainMenuScene(World& world) {
    GameObject* cam = world.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = {0.42f, 0.72f, 0.95f, 1};

    GameObject* canvasObject = world.CreateGameObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<RectTransform>()->Stretch();
    Transform& canvas = canvasObject->transform();

    Backdrop(canvas, "bg1");
    Backdrop(canvas, "bg2");
    Title(canvas, "Mirelo's Quest");

    int skin = DataManager::CurrentSkin();
    if (skin < 0 || skin > 5) skin = 0;
    ui_kit::Picture(canvas, "Hero", "icon_head_" + std::to_string(skin), {0.5f, 0.5f}, {0, 20},
                    {110, 110})
        ->raycastTarget = false;

    Button* play = ui_kit::KitButton(canvas, "ButtonPlay", "green", false, {0.5f, 0.5f}, {0, -130},
                                     {340, 116});
    ui_kit::Label(play->gameObject().transform(), "Label", "PLAY", 56, {0.5f, 0.5f}, {0, 4},
                  {320, 100}, ui_kit::kPaper)
        ->font = ui_kit::TitleFont();
    play->onClick.Add([] {
        SoundController* sound = SoundController::Instance();
        sound->PlaySound(sound->soundClick);
        LoadingSceneManager::LoadScene("MainGame");
    });

    std::string level = GamePlayController::WorldTitle(GameData::world);
    ui_kit::Label(canvas, "Level", level, 34, {0.5f, 0.5f}, {0, -225}, {600, 50}, ui_kit::kPaper)
        ->font = ui_kit::BoldFont();

    Counter(canvas, "Coins", {30, -30}, "icon_coin", GameData::coin);
    Counter(canvas, "Lives", {230, -30}, "icon_life", GameData::life);

    SoundController* sound = SoundController::Instance();
    sound->PlayMusic(sound->musicMenu);
    DamagedSettingsNotice::ShowOnce();
    TellIfNotSaving();
}

}  // namespace game
