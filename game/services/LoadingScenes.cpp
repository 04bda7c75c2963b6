#include "game/services/LoadingScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/UiKit.h"
#include "game/services/FirstLoadScene.h"
#include "game/services/LoadingSceneManager.h"
#include "game/services/StartGameController.h"

namespace game {

namespace kit = ui_kit;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr float kBarWidth = 720, kBarHeight = 48, kBarInset = 9;
// The start-up bar uses the same pace as the loading screen: at the bare 0.2 a second the
// first screen would take a quarter of a minute to fill.
constexpr float kFirstLoadSpeed = 2;

// The loading screen on `root` (which must carry the loading component afterwards); returns
// the bar's fill image.
engine::Image* BuildScreen(engine::GameObject& root) {
    root.AddComponent<engine::Canvas>();
    engine::Transform& canvas = root.transform();
    kit::Cover(canvas, "Background")->AddComponent<engine::Image>()->color = {0.16f, 0.2f, 0.42f,
                                                                              1};
    engine::Text* title = kit::Label(canvas, "Title", "Mirelo's Quest", 104, kCentre, {0, 120},
                                     {1100, 150}, kit::kPaper);
    title->font = kit::TitleFont();
    kit::Picture(canvas, "Head", "icon_head_0", kCentre, {0, -10}, {112, 88});
    kit::Label(canvas, "Text", "Loading...", 32, kCentre, {0, -110}, {600, 50}, kit::kPaper);
    engine::Image* back =
        kit::Picture(canvas, "Bar", "bar_back", kCentre, {0, -170}, {kBarWidth, kBarHeight});
    engine::GameObject* fill =
        kit::Element(back->transform(), "Fill", kCentre, {0, 0},
                     {kBarWidth - 2 * kBarInset, kBarHeight - 2 * kBarInset});
    auto* image = fill->AddComponent<engine::Image>();
    image->type = engine::Image::Type::Filled;
    image->color = {0.35f, 0.78f, 0.3f, 1};
    image->fillAmount = 0;
    return image;
}

engine::GameObject* SleepingRoot(engine::World& world, const char* name) {
    // A camera clears the screen behind the canvas.
    world.CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
    engine::GameObject* root = world.CreateGameObject(name);
    root->SetActive(false);  // the bar component wakes with its fields set
    return root;
}

}  // namespace

LoadingSceneManager* BuildLoadingScene(engine::World& world) {
    engine::GameObject* root = SleepingRoot(world, "Loading");
    engine::Image* bar = BuildScreen(*root);
    auto* loading = root->AddComponent<LoadingSceneManager>();
    loading->progressBar = bar;
    root->SetActive(true);
    return loading;
}

FirstLoadScene* BuildFirstLoadScene(engine::World& world) {
    engine::GameObject* root = SleepingRoot(world, "FirstLoadScene");
    engine::Image* bar = BuildScreen(*root);
    auto* first = root->AddComponent<FirstLoadScene>();
    first->progressBar = bar;
    first->speedLoad = kFirstLoadSpeed;
    root->AddComponent<StartGameController>();
    root->SetActive(true);
    return first;
}

}  // namespace game
