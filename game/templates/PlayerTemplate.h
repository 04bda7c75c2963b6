#pragma once

namespace engine {
class Template;
}

namespace game {

// The player: a unit box on "Player" scaled to the power state's size (0.5 small, 0.65 big),
// centred on the object's position, with the kinematic body, the head box child on "PlayerHead",
// the character, its input, skins and the six-part look on a "Look" child at the feet.
//
// The body's box is solid, not a trigger: everything that reacts to the player (enemies' damage
// contacts, items, pipes, the pole) carries a trigger of its own, and the enemies' stomp rays
// find the box either way. The body's rays see only the level's solids, never the player's layers.
//
// The object is built active; a scene that must show it only at the start of play deactivates
// it after instantiating (the map loader reads its box while it is inactive).
struct PlayerTemplate {
    // Run and jump figures the level checks assume (tools/level/player_body.json).
    static constexpr float kSpeed = 4.0f;       // units/s
    static constexpr float kJumpSpeed = 8.5f;   // units/s upward
    static constexpr float kBoxSize = 1.0f;     // unscaled box edge, units
    static constexpr float kTimeGrowUp = 0.8f;  // seconds of unscaled time
    static constexpr float kTimeShield = 10.0f;
    static constexpr float kTimeOutBullet = 0.3f;
    static constexpr int kSortingOrder = 0;  // the order level objects share; depth sorts within

    static const engine::Template& Get();
    // Pooled one-shot effects of the player: the flash where it is hurt (it plays on while the
    // world is frozen) and the dust at its feet on every jump.
    static const engine::Template& HurtEffect();
    static const engine::Template& JumpDust();
};

}  // namespace game
