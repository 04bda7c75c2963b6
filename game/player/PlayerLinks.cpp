/*
 * Forwards the player's requests to whichever neighbour exists at the moment of the call. The
 * gameplay controller is fetched anew for each request and no pointer is kept, so a replaced
 * controller is picked up by the next call.
 */
#include "game/player/PlayerLinks.h"

#include "engine/core/GameObject.h"
#include "game/core/SimplePool.h"
#include "game/enemies/EnemyHealth.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/MapLoader.h"
#include "game/player/BasePlayerBullet.h"
#include "game/player/CharacterPipeController.h"

namespace game::player_links {

namespace {

GamePlayController* Rules() {
    return GamePlayController::Instance();
}

}  // namespace

bool IsPaused() {
    GamePlayController* rules = Rules();
    return rules && rules->isPause;
}

void OnPlayerDie() {
    if (GamePlayController* rules = Rules()) rules->OnPlayerDie();
}

void GotLife() {
    if (GamePlayController* rules = Rules()) rules->GotLife();
}

void GotCoin() {
    if (GamePlayController* rules = Rules()) rules->GotCoin();
}

void PlayLevelMusic() {
    GamePlayController* rules = Rules();
    if (rules && rules->mapLoader) rules->mapLoader->PlayMusic();
}

bool DamageEnemy(engine::GameObject* source, int damage) {
    // The search climbs from `source`, so a hit on a child object still reaches the health on its
    // parent.
    EnemyHealth* health = source ? source->GetComponentInParent<EnemyHealth>() : nullptr;
    if (health) health->TakeDamage(damage, nullptr);
    // True means that a health component was found, not that the enemy lost health or died.
    return health != nullptr;
}

void CheckPipe(CharacterPipeController* detector) {
    if (detector) detector->CheckPipe();
}

void FireProjectile(const engine::Template* bullet, engine::Vec3 position, int direction) {
    if (!bullet) return;
    engine::GameObject* shot = SimplePool::Spawn(bullet, position, engine::Quat::Identity(), true);
    // Init gives the shot its direction and has to run on each spawn, since a pooled object may
    // carry values from its last flight. An object without a projectile component is still
    // spawned, but gets no direction.
    if (auto* projectile = shot ? shot->GetComponent<BasePlayerBullet>() : nullptr)
        projectile->Init(direction);
}

}  // namespace game::player_links
