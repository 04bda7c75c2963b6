#pragma once

namespace engine {
class Template;
}

namespace game {

class MapAssetManager;

// The enemies of the map's monster layer that exist so far, and the leaping fireball of the
// item layer. Every enemy is built dormant (body, walker and stomp detector off) and wakes when
// the activation area reaches it. Tuning is at the top of EnemyTemplates.cpp.
struct EnemyTemplates {
    // The walking mushroom: one stomp, one bullet or one bump from below kills it.
    static const engine::Template& Mushroom();
    // The plant in a pipe: rises and sinks, bites on contact; cannot be stomped.
    static const engine::Template& Plant();
    // The fish that leaps out of the water: hurts on contact, can be stomped and shot.
    static const engine::Template& Fish();
    // The fireball that leaps out of lava: it only hurts.
    static const engine::Template& Fireball();
};

// Puts the enemy templates (and the fireball) into the catalogue.
void FillEnemyTemplates(MapAssetManager& catalogue);

}  // namespace game
