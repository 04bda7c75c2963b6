#include "game/player/PlayerLinks.h"

namespace game::player_links {

// Neither the gameplay controller, nor enemies, pipes or projectiles exist yet: every call is
// the "absent neighbour" case.

bool IsPaused() {
    return false;
}
void OnPlayerDie() {}
void GotLife() {}
void GotCoin() {}
void PlayLevelMusic() {}
bool DamageEnemy(engine::GameObject*, int) {
    return false;
}
void CheckPipe(CharacterPipeController*) {}
void FireProjectile(const engine::Template*, engine::Vec3, int) {}

}  // namespace game::player_links
