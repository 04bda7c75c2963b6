#pragma once

#include "game/core/IdleAhead.h"
#include "game/items/BaseItem.h"

namespace engine {
class SpriteRenderer;
class Template;
}  // namespace engine

namespace game {

// A coin lying in the level. All coins show the gameplay controller's coin model, so they spin
// in step. Touched by the player, or by a block's kill zone (tagged "EffectBlock") under it.
class ItemCoin : public BaseItem, public IdleAhead {
public:
    engine::SpriteRenderer* spriteRenderer = nullptr;
    const engine::Template* effectEatCoin = nullptr;  // spawned where it is taken; optional

    void GotHit(engine::Collider2D& collider) override;
    void OnItemActive(CharacterController* player) override;
    // Lying still ahead of the view it cannot leave play, and shows no one its spin.
    bool IsIdleAhead() const override { return true; }

protected:
    void Update() override;
};

}  // namespace game
