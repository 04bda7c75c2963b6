#include "game/player/OnScreenControls.h"

#include <string>

#include "engine/app/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/InputController.h"

namespace game {

using engine::Button;
using engine::Vec2;

namespace {

// Light enough to see the level through, strong enough to find with a thumb.
constexpr float kIdleAlpha = 0.65f;
constexpr float kIconLift = 4;  // units between a picture and the bottom edge

// One control: a touch zone of `zone` centred at `position` from the `anchor` corner (1280 × 720
// layout), with its round picture of `icon` units at the zone's bottom. The pictures stay low,
// over the ground strip at the bottom of the view, so they hide none of the play above it; the
// zones reach higher, where a thumb lands without looking.
Button* Control(engine::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position,
                Vec2 zone, float icon) {
    auto atlas = engine::SpriteAtlas::Shared(engine::Platform::Asset("sprites/ui.json").string());
    engine::World& world = engine::World::Current();
    engine::GameObject* object = world.CreateGameObject(name, &parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->Place(anchor, position, zone);
    rect->pivot = {0.5f, 0.5f};  // positions are the zones' centres
    auto* area = object->AddComponent<engine::Image>();
    area->color = {1, 1, 1, 0};  // takes the touches, draws nothing

    engine::GameObject* picture = world.CreateGameObject("Icon", &object->transform());
    auto* iconRect = picture->AddComponent<engine::RectTransform>();
    iconRect->Place({0.5f, 0}, {0, icon * 0.5f + kIconLift}, {icon, icon});
    iconRect->pivot = {0.5f, 0.5f};
    auto* image = picture->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    image->color = {1, 1, 1, kIdleAlpha};
    if (atlas) image->sprite = atlas->Find("control_" + name + "_normal");

    auto* button = object->AddComponent<Button>();
    button->targetGraphic = image;
    // The pressed picture shows the press; no extra darkening on top of it.
    button->pressedColor = button->normalColor;
    if (atlas) button->pressedSprite = atlas->Find("control_" + name + "_pressed");
    // A thumb rolls from one control to the next without lifting, and off one to let it go.
    button->slideable = true;
    return button;
}

void BindDirection(Button* pressed, Button* other, int direction, InputController* input) {
    pressed->onPress.Add([input, direction] { input->SetMoveDirection(direction); });
    // Letting go of one direction while another finger holds the other runs that way.
    pressed->onRelease.Add([input, other, direction] {
        input->SetMoveDirection(other->isPressed() ? -direction : 0);
    });
}

}  // namespace

OnScreenControls OnScreenControls::Build(engine::Transform& canvas, InputController* input) {
    OnScreenControls c;
    c.root = engine::World::Current().CreateGameObject("Controls", &canvas);
    auto* rect = c.root->AddComponent<engine::RectTransform>();
    rect->Stretch();
    engine::Transform& parent = c.root->transform();
    // Runs at the bottom left, jump and fire at the bottom right; the pipe control beside the
    // runs, so a thumb rolls onto it from run right. Zones touch but never overlap.
    c.buttonLeft = Control(parent, "left", {0, 0}, {56, 70}, {112, 140}, 88);
    c.buttonRight = Control(parent, "right", {0, 0}, {168, 70}, {112, 140}, 88);
    c.buttonPipe = Control(parent, "pipe", {0, 0}, {276, 70}, {104, 140}, 80);
    c.buttonJump = Control(parent, "jump", {1, 0}, {-62, 70}, {124, 140}, 96);
    c.buttonFire = Control(parent, "fire", {1, 0}, {-178, 70}, {108, 140}, 84);
    // Shown only while the player stands at a pipe it can enter (CharacterPipeController).
    c.buttonPipe->gameObject().SetActive(false);
    BindDirection(c.buttonLeft, c.buttonRight, -1, input);
    BindDirection(c.buttonRight, c.buttonLeft, 1, input);
    c.buttonJump->onPress.Add([input] { input->Jump(); });
    c.buttonFire->onPress.Add([input] { input->Fire(); });
    c.buttonPipe->onPress.Add([input] { input->CheckPipe(); });
    return c;
}

}  // namespace game
