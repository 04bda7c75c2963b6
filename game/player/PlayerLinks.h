#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {
class CharacterPipeController;
}

// The player's calls into neighbours that are built separately: the rules of play (the gameplay
// controller), enemies' health, pipes and projectiles. Each call is safe when its neighbour is
// absent from the scene or not built yet: it then does nothing (IsPaused answers false), which is
// what small test and sandbox scenes rely on.
namespace game::player_links {

// A pausing panel is open, so a finished grow must leave the world frozen.
bool IsPaused();
// The player has died and hidden itself; the rules decide what follows.
void OnPlayerDie();
void GotLife();
void GotCoin();
// Restarts the level's own music (after the shield's music).
void PlayLevelMusic();
// Deals `damage` to the enemy health found on `source` or above it; false when there is none.
bool DamageEnemy(engine::GameObject* source, int damage);
// Enters the pipe the detector is touching, if any.
void CheckPipe(CharacterPipeController* detector);
// Spawns one projectile of `bullet` at `position`, flying right (1) or left (-1).
void FireProjectile(const engine::Template* bullet, engine::Vec3 position, int direction);

}  // namespace game::player_links
