#pragma once

namespace engine {
class Template;
}

namespace game {

class MapAssetManager;

// Turtles and their shells, the dragon with its spike ball, the castle boss with its bullet,
// the cannon with its bullet and the fireball chain. Every enemy is built dormant and wakes when
// the activation area reaches it. Tuning is at the top of HazardTemplates.cpp.
struct HazardTemplates {
    // Turtles: walking, hopping, floating in long hops, and a faster poisonous one. Stomped,
    // each leaves its own shell.
    static const engine::Template& TortoiseMove();
    static const engine::Template& TortoiseJump();
    static const engine::Template& TortoiseFly();
    static const engine::Template& TortoisePoison();
    // The green shell the walking turtle leaves (the others leave their own colours).
    static const engine::Template& Shell();
    static const engine::Template& Dragon();
    static const engine::Template& SpikeBall();
    static const engine::Template& Boss();
    static const engine::Template& BossBullet();
    static const engine::Template& Cannon();
    static const engine::Template& CannonBullet();
    static const engine::Template& FireChain();
    // Short effects: where a shot explodes, and where a spike ball lands.
    static const engine::Template& Explosion();
    static const engine::Template& Puff();
};

// Puts the turtles, the dragon, the boss, the cannon and the fireball chain into the catalogue.
void FillHazardTemplates(MapAssetManager& catalogue);

}  // namespace game
