#include "game/player/PlayerLinks.h"

#include "engine/core/GameObject.h"
#include "game/enemies/EnemyHealth.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/MapLoader.h"
#include "game/player/CharacterPipeController.h"

namespace game::player_links {

namespace {

GamePlayController* Rules() { return GamePlayController::Instance(); }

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
    EnemyHealth* health = source ? source->GetComponentInParent<EnemyHealth>() : nullptr;
    if (health) health->TakeDamage(damage, nullptr);
    return health != nullptr;
}

// Projectiles are not built yet: these are the "absent neighbour" case.
void CheckPipe(CharacterPipeController* detector) {
    if (detector) detector->CheckPipe();
}
void FireProjectile(const engine::Template*, engine::Vec3, int) {}

}  // namespace game::player_links
