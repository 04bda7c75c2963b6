#include "game/enemies/OnTopTile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "game/core/SimplePool.h"
#include "game/enemies/EnemyHealth.h"
#include "game/physics/BaseObjectController.h"

namespace game {

void OnTopTile::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().layer != engine::Layers::NameToLayer("Monster")) return;
    StartCoroutine(DestroyEnemy(&other.gameObject()));
}

engine::Routine OnTopTile::DestroyEnemy(engine::Handle<engine::GameObject> enemy) {
    // An enemy's parts may sit on children of the object that carries its body and health.
    if (auto* body = enemy->GetComponentInParent<BaseObjectController>())
        body->SetVelocity(force, true);
    co_await engine::WaitForSeconds(0.1f);
    if (!enemy) co_return;
    if (auto* health = enemy->GetComponentInParent<EnemyHealth>())
        health->TakeDamage(1, &gameObject());
    SimplePool::Despawn(&gameObject());
}

}  // namespace game
