#pragma once

namespace engine {
class Template;
}

namespace game {

// The blocks the player hits from below, with the effects they leave, and the invisible cell
// that only enemies bump into. Every block is one cell (0.56) square and solid; its look and
// what it gives are the only differences, and the tuning is at the top of BlockTemplates.cpp.
struct BlockTemplates {
    // A brick: bounces under a small player, shatters under a big one.
    static const engine::Template& BrickBlock();
    // Bricks that give something: coins on several hits, or one life, shield or bullet
    // power-up; then they are spent.
    static const engine::Template& BrickBlockCoin();
    static const engine::Template& BrickBlockLive();
    static const engine::Template& BrickBlockShield();
    static const engine::Template& BrickBlockBullet();
    // Question boxes: one item, then spent. The mushroom and bullet boxes both give the mushroom
    // to a small player and the bullet power-up to a big one.
    static const engine::Template& BoxCoin();
    static const engine::Template& BoxMushroom();
    static const engine::Template& BoxBullet();
    static const engine::Template& BoxShield();
    static const engine::Template& BoxLive();
    // Invisible until a rising head finds them; then a spent, solid block.
    static const engine::Template& HiddenLive();
    static const engine::Template& HiddenCoin();
    static const engine::Template& HiddenMushroom();
    static const engine::Template& HiddenBullet();
    static const engine::Template& HiddenShield();
    // An invisible cell on the layer only enemies' bodies collide with: walkers turn there.
    static const engine::Template& TileForEnemy();
    // The kill zone a hit block puts over itself for a moment (tagged "EffectBlock").
    static const engine::Template& EffectOnTop();
    // The four flying fragments of a shattered brick.
    static const engine::Template& BrickBreak();
};

}  // namespace game
