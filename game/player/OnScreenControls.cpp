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

// One control: a round picture at `position` from the `anchor` corner (1280 × 720 layout).
Button* Control(engine::Transform& parent, const std::string& name, Vec2 anchor, Vec2 position,
                float size) {
    auto atlas = engine::SpriteAtlas::Shared(engine::Platform::Asset("sprites/ui.json").string());
    engine::GameObject* object = engine::World::Current().CreateGameObject(name, &parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->Place(anchor, position, {size, size});
    rect->pivot = {0.5f, 0.5f};  // positions are the controls' centres
    auto* image = object->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->color = {1, 1, 1, 0.8f};
    if (atlas) image->sprite = atlas->Find("control_" + name + "_normal");
    auto* button = object->AddComponent<Button>();
    // The pressed picture shows the press; no extra darkening on top of it.
    button->pressedColor = button->normalColor;
    if (atlas) button->pressedSprite = atlas->Find("control_" + name + "_pressed");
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
    c.buttonLeft = Control(parent, "left", {0, 0}, {110, 110}, 150);
    c.buttonRight = Control(parent, "right", {0, 0}, {285, 110}, 150);
    c.buttonPipe = Control(parent, "pipe", {0, 0}, {197, 270}, 120);
    c.buttonFire = Control(parent, "fire", {1, 0}, {-305, 100}, 140);
    c.buttonJump = Control(parent, "jump", {1, 0}, {-125, 125}, 170);
    BindDirection(c.buttonLeft, c.buttonRight, -1, input);
    BindDirection(c.buttonRight, c.buttonLeft, 1, input);
    c.buttonJump->onPress.Add([input] { input->Jump(); });
    c.buttonFire->onPress.Add([input] { input->Fire(); });
    c.buttonPipe->onPress.Add([input] { input->CheckPipe(); });
    return c;
}

}  // namespace game
