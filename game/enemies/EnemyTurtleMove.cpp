#include "game/enemies/EnemyTurtleMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "game/core/SimplePool.h"

namespace game {

void EnemyTurtleMove::Die(engine::GameObject* objectGiveDamage) {
    const bool stompedByPlayer =
        objectGiveDamage && objectGiveDamage->layer == engine::Layers::NameToLayer("Player");
    if (!stompedByPlayer) return BaseEnemyController::Die(objectGiveDamage);
    // The turtle itself is finished for this level; only its shell goes on.
    gameObject().SetActive(false);
    engine::GameObject* shell = SimplePool::Spawn(shieldTemplate);
    if (!shell || !shieldTransform) return;
    shell->transform().SetPosition(shieldTransform->position());
    shell->transform().SetLocalScale(shieldTransform->lossyScale());
}

}  // namespace game
