/*
 * Builds the pipe object from a trigger box, a PipeController and an arrow sign child, and gives
 * the controller pointers to the box and to the arrow's transform so it can adjust both later.
 */
#include "game/templates/PipeTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/PipeController.h"
#include "game/templates/GameLayers.h"
#include "game/templates/LevelTemplates.h"

namespace game {

using namespace engine;

namespace {

// The sign hangs over the mouth pointing in; SetData turns it for a sideways pipe.
Transform* BuildArrow(GameObject& root) {
    GameObject* arrow = root.world().CreateGameObject("Arrow", &root.transform());
    arrow->layer = GameLayers::Effect;
    // Within one sorting order depth decides, and smaller z is nearer the viewer, so -0.5 puts the
    // sign in front of the pipe's own position.
    arrow->transform().SetLocalPosition({0, 0.1f, -0.5f});
    auto* look = arrow->AddComponent<SpriteRenderer>();
    look->sprite = AtlasSprite("items", "arrow_sign");
    look->sortingOrder = kLevelSortingOrder;
    arrow->SetActive(false);
    return &arrow->transform();
}

}  // namespace

const Template& PipeTemplate() {
    static const Template t("Pipe", [](GameObject& root) {
        root.layer = GameLayers::Pipe;
        auto* box = root.AddComponent<BoxCollider2D>();
        // A starting size of two cells by one, with a cell of 0.56.
        box->SetSize({1.12f, 0.56f});
        box->isTrigger = true;
        auto* pipe = root.AddComponent<PipeController>();
        pipe->box = box;
        pipe->arrow = BuildArrow(root);
    });
    return t;
}

}  // namespace game
