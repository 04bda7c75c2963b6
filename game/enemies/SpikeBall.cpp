#include "game/enemies/SpikeBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/SimplePool.h"
#include "game/gameplay/GamePlayController.h"
#include "game/physics/BaseEnemyMove.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"

namespace game {

void SpikeBall::Update() {
    if (!isMove) return;
    const float dt = engine::Time::deltaTime;
    // Moved by the mean of the speeds before and after the frame's gravity: the same drop at
    // every frame time.
    engine::Vec3 step = speedMove * dt;
    speedMove.y += gravity * dt;
    step.y += 0.5f * gravity * dt * dt;
    transform().Translate(step);
}

void SpikeBall::DestroyBall() {
    // Every contact of the landing step calls this; only the first one lands the ball.
    if (!isMove) return;
    speedMove.y = 0;
    isMove = false;
    const engine::Vec3 at = transform().position();
    if (effectDisappear) SimplePool::Spawn(effectDisappear, at, engine::Quat::Identity(), true);
    GamePlayController* rules = GamePlayController::Instance();
    CharacterController* player = rules ? rules->characterController : nullptr;
    const int direction = player && at.x < player->transform().position().x ? 1 : -1;
    SpawnEnemy(at, direction);
    SimplePool::Despawn(&gameObject());
}

void SpikeBall::SpawnEnemy(engine::Vec3 at, int direction) {
    if (!enemyTemplate) return;
    GamePlayController* rules = GamePlayController::Instance();
    // Each spawned enemy one step deeper than the last, so overlapping ones draw steadily.
    const float depth = at.z + (rules ? static_cast<float>(rules->SpawnEnemy()) : 0.0f);
    // A fresh object, not from the pool: it lives for the rest of the level like a map enemy.
    engine::GameObject* enemy = world().Instantiate(*enemyTemplate);
    enemy->transform().SetParent(nullptr);
    enemy->transform().SetPosition({at.x, at.y + 0.5f, depth});
    enemy->SetActive(true);
    if (auto* walker = enemy->GetComponent<BaseEnemyMove>()) walker->startDirection = direction;
    if (auto* body = enemy->GetComponent<BaseObjectController>()) body->SetMoveDirection(direction);
}

}  // namespace game
