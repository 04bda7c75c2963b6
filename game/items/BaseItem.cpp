/*
 * Collects an item on contact with the player and returns it to the pool when it leaves play.
 */
#include "game/items/BaseItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "game/core/SimplePool.h"
#include "game/physics/PlayArea.h"
#include "game/player/CharacterController.h"

namespace game {

void BaseItem::GotHit(engine::Collider2D& collider) {
    engine::GameObject& other = collider.gameObject();
    if (other.layer != engine::Layers::NameToLayer("Player") || isCollidingPlayer) return;
    // Stay contacts repeat, so this mark blocks a second pickup until OnEnable clears it.
    isCollidingPlayer = true;
    SimplePool::Despawn(&gameObject());
    OnItemActive(other.GetComponentInParent<CharacterController>());
}

bool BaseItem::LeavePlayIfOut() {
    const engine::Vec3 at = transform().position();
    // An item exactly at the fall-out height is still in play.
    if (at.y >= PlayArea::kFallOutHeight && !PlayArea::IsBehindLeftBorder(at.x)) return false;
    SimplePool::Despawn(&gameObject());
    return true;
}

}  // namespace game
