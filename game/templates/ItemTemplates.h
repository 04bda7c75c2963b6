#pragma once

namespace engine {
class SpriteRenderer;
class Template;
class World;
}  // namespace engine

namespace game {

class ItemSpawnController;
class MapAssetManager;

// The pickups: level coins and the key that the map places, and what blocks release. Tuning is
// at the top of ItemTemplates.cpp.
struct ItemTemplates {
    static const engine::Template& Coin();          // a coin lying in the level
    static const engine::Template& ItemKey();       // the key that ends a castle level
    static const engine::Template& CoinSpawn();     // the coin that pops out of a block
    static const engine::Template& ItemMushroom();  // rises out, then rolls along the ground
    static const engine::Template& ItemLife();
    static const engine::Template& ItemShield();
    static const engine::Template& ItemBullet();   // rises out and stays
    static const engine::Template& CoinSparkle();  // where a level coin was taken
};

// What the game scene needs for blocks to release items and coins to spin together.
struct LevelItemParts {
    ItemSpawnController* itemSpawnController = nullptr;  // for GamePlayController
    engine::SpriteRenderer* coinModel = nullptr;         // for GamePlayController
};

// Builds the item spawner (with the pickup templates) and the invisible spinning coin that level
// coins copy their look from, in the active scene of `world`.
LevelItemParts BuildLevelItemParts(engine::World& world);

// Puts every block, tile-for-enemy, coin and key template into the catalogue.
void FillBlockAndItemTemplates(MapAssetManager& catalogue);

}  // namespace game
