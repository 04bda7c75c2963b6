#pragma once

#include <vector>

namespace engine {
class Template;
}

namespace game {

// One projectile per weapon the shop sells, in the order of the weapons' ids: 0 ball, 1 fire
// bolt, 2 boomerang, 3 ice ball, 4 venom bolt, 5 star boomerang. Tuning is at the top of
// ProjectileTemplates.cpp.
struct ProjectileTemplates {
    static const engine::Template& Ball();
    static const engine::Template& FireBolt();
    static const engine::Template& Boomerang();
    static const engine::Template& IceBall();
    static const engine::Template& VenomBolt();
    static const engine::Template& StarBoomerang();
};

// The list the player picks its projectile from by the chosen weapon's id.
std::vector<const engine::Template*> PlayerBulletTemplates();

}  // namespace game
