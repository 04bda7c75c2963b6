/*
 * Switches the plant's box on and off by the height of its head.
 */
#include "game/enemies/PlantMouth.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/enemies/BaseEnemyController.h"

namespace game {

bool PlantMouth::IsIdleAhead() const {
    // A sleeping plant on another object does not count, since its waking would not wake this one.
    return !plant || (!plant->isActive && &plant->gameObject() == &gameObject());
}

void PlantMouth::LateUpdate() {
    if (!plant || !head || !plant->collider2D || !plant->isActive || plant->isDie) return;
    const bool showing = head->localPosition().y > hiddenBelow;
    if (plant->collider2D->enabled() != showing) plant->collider2D->SetEnabled(showing);
}

}  // namespace game
