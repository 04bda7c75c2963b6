#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The key at the end of a castle level: the player who takes it ends the world.
class ItemKey : public engine::Behaviour {
public:
    engine::SpriteRenderer* spriteRenderer = nullptr;
    std::shared_ptr<engine::Sprite> spriteActive;  // shown once taken
    bool isActive = false;                         // taken

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
