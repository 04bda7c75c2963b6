/*
 * Builds a small showcase scene in code: coloured test sprites, animations and art from the
 * atlases in the world, and a canvas of bars, buttons and labels over it. BuildDemoScene makes the
 * DemoScene first, then BuildWorld and BuildUI fill the world and store in it pointers to the
 * parts that are of use later. Those objects belong to the world, while the jump button's handler
 * points back at the DemoScene, so the two have to be kept alive together. Atlas art is left out
 * when its atlas does not load, but the plain shapes are made regardless.
 */
#include "tools/demo/DemoScene.h"

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/BackgroundRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace demo {
namespace {

using namespace engine;

// Rounds to nearest rather than down: 0.5 gives 128 and 1 gives 255. The input must lie within 0
// to 1 to fit a byte.
Uint8 Byte(float v) {
    return static_cast<Uint8>(v * 255.0f + 0.5f);
}

// A w × h texture split into vertical bands of the given colours.
std::shared_ptr<Texture> Bands(int w, int h, std::initializer_list<Color> colours) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    int n = static_cast<int>(colours.size()), i = 0;
    for (const Color& c : colours) {
        // Each width is the difference of two rounded edges, so the bands meet without gaps and
        // fill the texture: 100 px in three bands gives 33, 33 and 34.
        SDL_Rect band{w * i / n, 0, w * (i + 1) / n - w * i / n, h};
        // Alpha is fixed at 255, so a colour's own alpha is ignored.
        SDL_FillRect(s, &band, SDL_MapRGBA(s->format, Byte(c.r), Byte(c.g), Byte(c.b), 255));
        ++i;
    }
    return std::make_shared<Texture>(s, "demo bands");
}

std::shared_ptr<Sprite> Solid(Color c, int w = 100, int h = 100) {
    return Sprite::FromTexture(Bands(w, h, {c}));
}

// 30 x 30: a 10 px frame around a plain middle, sliced at the frame.
std::shared_ptr<Sprite> Framed(Color frame, Color inside) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, Byte(frame.r), Byte(frame.g), Byte(frame.b), 255));
    SDL_Rect middle{10, 10, 10, 10};
    SDL_FillRect(s, &middle,
                 SDL_MapRGBA(s->format, Byte(inside.r), Byte(inside.g), Byte(inside.b), 255));
    auto sprite = Sprite::FromTexture(std::make_shared<Texture>(s, "demo frame"));
    // The border equals the 10 px drawn frame. If one is changed the other must follow, or slicing
    // would stretch part of the frame.
    for (int& b : sprite->border)
        b = 10;
    return sprite;
}

// Scrolls its background as the level's backgrounds do when the camera moves.
class Scroller : public Behaviour {
protected:
    // The reference writes straight into the material, so the scroll carries on from the offset
    // BuildWorld set.
    void LateUpdate() override {
        auto* bg = GetComponent<BackgroundRenderer>();
        float& x = bg->material.mainTextureOffset.x;
        x += Time::deltaTime * layout::kScrollPerSecond;
        // Dropping the whole part turns 1.02 into 0.02, which keeps the number small so a long run
        // does not lose float precision.
        x -= static_cast<float>(static_cast<int>(x));
    }
};

// The sprite may be null when the caller adds an Animator to supply the frames, as the blinker,
// coin and turtle do.
SpriteRenderer* AddSprite(World& world, const char* name, std::shared_ptr<Sprite> sprite, Vec3 at,
                          int order = 0) {
    GameObject* o = world.CreateGameObject(name);
    o->transform().SetPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    return r;
}

void BuildWorld(World& world, DemoScene& scene) {
    GameObject* cam = world.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    // The camera sits at z -10, and everything placed below has a greater z, with the background
    // farthest away at 50.
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = Color::Black();

    GameObject* bg = world.CreateGameObject("Background");
    bg->transform().SetPosition({0, 0, 50});
    scene.background = bg->AddComponent<BackgroundRenderer>();
    scene.background->texture = Bands(64, 32, {layout::kStripeA, layout::kStripeB});
    scene.background->material.mainTextureOffset = {layout::kBackgroundOffset, 0};
    scene.background->sortingOrder = -10;
    bg->AddComponent<Scroller>();

    // Behind and Front share sorting order 0, so depth alone tells them apart: z -5 is nearer the
    // camera than z 1.
    AddSprite(world, "Behind", Solid(layout::kRed), {-4, 1, 1});
    AddSprite(world, "Front", Solid(layout::kGreen), {-3.5f, 1, -5});
    auto* mirrored = AddSprite(
        world, "Mirrored", Sprite::FromTexture(Bands(100, 50, {layout::kBlue, layout::kYellow})),
        {-1.5f, 1, 0});
    // The negative x scale flips the sprite, so the yellow band, on the right in the texture,
    // shows on the left.
    mirrored->transform().SetLocalScale({-1, 1, 1});

    auto blink = std::make_shared<AnimationClip>();
    blink->name = "blink";
    // At 2 frames a second each colour is held for half a second.
    blink->fps = 2;
    blink->frames = {Solid(layout::kMagenta), Solid(layout::kCyan)};
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Blink", blink);
    auto* blinker = AddSprite(world, "Blinker", nullptr, {1.5f, 1, 0});
    scene.blinker = blinker->gameObject().AddComponent<Animator>();
    scene.blinker->SetController(controller);

    // The game's own art, for the eye.
    const std::string sprites = std::string(MQ_ASSET_DIR) + "/sprites/";
    if (auto items = SpriteAtlas::Shared(sprites + "items.json")) {
        // 23 tiles at a spacing of 0.56 run from x -6.16 to 6.16, centred on the camera. Tiles 2,
        // 7, 12, 17 and 22 are boxes and the rest bricks.
        for (int i = 0; i < 23; ++i)
            AddSprite(world, "Ground", items->Find(i % 5 == 2 ? "box_0" : "brick"),
                      {-6.16f + i * 0.56f, -3.32f, 0});
        auto* coin = AddSprite(world, "Coin", nullptr, {4, 0.5f, 0});
        auto coinStates = std::make_shared<AnimatorController>();
        coinStates->AddState("Spin", items->Clip("coin_spin"));
        coin->gameObject().AddComponent<Animator>()->SetController(coinStates);
    }
    if (auto enemies = SpriteAtlas::Shared(sprites + "enemies.json")) {
        auto walk = std::make_shared<AnimatorController>();
        walk->AddState("Walk", enemies->Clip("turtle_walk"));
        auto* turtle = AddSprite(world, "Turtle", nullptr, {2.5f, -2.6f, 1});
        turtle->gameObject().AddComponent<Animator>()->SetController(walk);
        // This one keeps a single still frame and gets no Animator, unlike the turtle.
        auto* mushroom =
            AddSprite(world, "Mushroom", enemies->Find("mushroom_walk_0"), {-1, -2.76f, 2});
        mushroom->transform().SetLocalScale({-1, 1, 1});
    }
}

// The RectTransform is added here because callers fetch it at once and use it without a null
// check.
GameObject* UIObject(World& world, const char* name, Transform* parent) {
    GameObject* o = world.CreateGameObject(name, parent);
    o->AddComponent<RectTransform>();
    return o;
}

Image* AddImage(GameObject* o, Color c) {
    auto* image = o->AddComponent<Image>();
    image->color = c;
    return image;
}

// The label is stretched over its parent, so the parent's size decides the area the text has.
Text* AddLabel(World& world, Transform* parent, const std::string& text, int size) {
    GameObject* o = UIObject(world, "Label", parent);
    o->GetComponent<RectTransform>()->Stretch();
    auto* label = o->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    return label;
}

// The UI kit's movement controls and coin counter.
void BuildKit(World& world, DemoScene& scene, GameObject* canvas) {
    auto kit = SpriteAtlas::Shared(std::string(MQ_ASSET_DIR) + "/sprites/ui.json");
    // Without the kit the rest of the UI still stands, but scene.rightButton is not set, so its
    // users must allow for that.
    if (!kit) return;
    const char* names[] = {"left", "right"};
    for (int i = 0; i < 2; ++i) {
        std::string base = std::string("control_") + names[i];
        GameObject* o = UIObject(world, names[i], &canvas->transform());
        // The x positions are 180 and 310; at 110 wide, that leaves 20 between the two buttons.
        o->GetComponent<RectTransform>()->Place({0, 0}, {180.0f + i * 130, 30}, {110, 110});
        auto* image = AddImage(o, Color::White());
        image->sprite = kit->Find(base + "_normal");
        image->preserveAspect = true;
        auto* button = o->AddComponent<Button>();
        button->pressedSprite = kit->Find(base + "_pressed");
        // A press is shown by the other sprite, so the colour stays white.
        button->pressedColor = Color::White();
        if (i == 1) scene.rightButton = button;
    }
    GameObject* pill = UIObject(world, "Coins", &canvas->transform());
    pill->GetComponent<RectTransform>()->Place({1, 1}, {-40, -30}, {220, 64});
    AddImage(pill, Color::White())->sprite = kit->Find("hud_pill");
    pill->GetComponent<Image>()->type = Image::Type::Sliced;
    AddLabel(world, &pill->transform(), "Coins 12", 30);
}

void BuildUI(World& world, DemoScene& scene) {
    GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();

    GameObject* bar = UIObject(world, "Bar", &canvas->transform());
    bar->GetComponent<RectTransform>()->Place({0, 1}, {40, -40}, {400, 40});
    AddImage(bar, layout::kBarBack);
    // The fill is a child stretched over the bar, so fillAmount is a share of the bar's full width
    // and the back colour shows in the rest.
    GameObject* fill = UIObject(world, "Fill", &bar->transform());
    fill->GetComponent<RectTransform>()->Stretch();
    scene.fillBar = AddImage(fill, layout::kBarFill);
    scene.fillBar->type = Image::Type::Filled;
    scene.fillBar->fillAmount = layout::kBarFillAmount;

    GameObject* title = UIObject(world, "Title", &canvas->transform());
    title->GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -30}, {600, 60});
    title->AddComponent<Text>()->text = "Mirelo's Quest";

    GameObject* jump = UIObject(world, "Jump", &canvas->transform());
    jump->GetComponent<RectTransform>()->Place({1, 0}, {-60, 60}, {200, 100});
    AddImage(jump, layout::kButton);
    scene.jumpButton = jump->AddComponent<Button>();
    scene.jumpLabel = AddLabel(world, &jump->transform(), "Jump", 36);
    // The handler keeps a plain pointer to the scene. It stays good when the unique_ptr is handed
    // on, because the DemoScene itself does not move, but the scene must not be destroyed while
    // the button can still be clicked.
    DemoScene* s = &scene;
    scene.jumpButton->onClick.Add([s] {
        s->clicks++;
        s->jumpLabel->text = "Jump " + std::to_string(s->clicks);
    });

    GameObject* sound = UIObject(world, "Sound", &canvas->transform());
    sound->GetComponent<RectTransform>()->Place({0, 0}, {60, 200}, {80, 80});
    AddImage(sound, {0.9f, 0.9f, 0.9f, 1});
    GameObject* check = UIObject(world, "Check", &sound->transform());
    check->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {50, 50});
    auto* toggle = sound->AddComponent<Toggle>();
    // The graphic is assigned before SetIsOn, so the toggle already has its check mark when its
    // state is set.
    toggle->graphic = AddImage(check, {0.1f, 0.1f, 0.1f, 1});
    toggle->SetIsOn(true);

    GameObject* sign = UIObject(world, "Sign", &canvas->transform());
    sign->GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -120}, {300, 80});
    auto* signImage = AddImage(sign, Color::White());
    signImage->sprite = Framed(layout::kFrame, layout::kInside);
    signImage->type = Image::Type::Sliced;

    // Shown but not usable, as the fire button is while the player cannot shoot.
    GameObject* fire = UIObject(world, "Fire", &canvas->transform());
    fire->GetComponent<RectTransform>()->Place({1, 0}, {-60, 190}, {120, 120});
    AddImage(fire, layout::kFire);
    fire->AddComponent<Button>();
    auto* fireGroup = fire->AddComponent<CanvasGroup>();
    fireGroup->alpha = layout::kFireAlpha;
    fireGroup->interactable = false;
    // A white disabled colour adds no tint of its own, which leaves the group's alpha as the only
    // thing that fades the button.
    fire->GetComponent<Button>()->disabledColor = Color::White();

    GameObject* turned = UIObject(world, "Turned", &canvas->transform());
    auto* turnedRt = turned->GetComponent<RectTransform>();
    turnedRt->Place({0.5f, 0}, {0, 300}, {100, 50});
    // With the pivot in the middle the quarter turn keeps the centre in place, and the 100 x 50
    // image shows 50 wide and 100 tall.
    turnedRt->pivot = {0.5f, 0.5f};
    turned->transform().SetLocalEulerAngles({0, 0, 90});
    AddImage(turned, Color::White())->sprite =
        Sprite::FromTexture(Bands(100, 50, {layout::kBlue, layout::kYellow}));

    BuildKit(world, scene, canvas);
}

}  // namespace

// The scene lives on the heap because the jump handler holds its address; returning it by value
// could leave that address stale.
std::unique_ptr<DemoScene> BuildDemoScene(World& world) {
    auto scene = std::make_unique<DemoScene>();
    BuildWorld(world, *scene);
    BuildUI(world, *scene);
    return scene;
}

}  // namespace demo
