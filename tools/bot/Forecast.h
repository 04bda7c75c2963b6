#pragma once

#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
struct AnimationClip;
class Collider2D;
}  // namespace engine

namespace game {
class ItemKey;
class ObjectMoveOnPath;
}  // namespace game

namespace bot {

// What the bot knows of a level's moving parts: which boxes hurt, and where each of them and
// each lift will be a moment from now, stepped the way the game moves it, so a jump or a run can
// be tried out before it is made.

// The layers a body stands on, and the layers of what can hurt.
engine::LayerMask Solid();
engine::LayerMask Hazards();
// Only some boxes on the enemy layers hurt: a plant's own box stands where its head peaks while
// the head goes in and out of the pipe, and a shell lying still is kicked, not feared.
bool Hurts(const engine::Collider2D& collider);
// An enemy walking on the ground (not a hazard that stays put, nor one in the air).
bool Walker(const engine::Collider2D& collider);
// The nearest of the `hurting` boxes a ray meets, as the physics ray would report it.
engine::RaycastHit2D HazardRay(const std::vector<engine::Collider2D*>& hurting, engine::Vec2 origin,
                               engine::Vec2 direction, float length, bool walkersOnly);

// A lift's floor, stepped forward in time the way the lift moves itself (pause, ride, pause,
// ride back).
struct LiftForecast {
    LiftForecast(const game::ObjectMoveOnPath& lift, const engine::Bounds2& box);
    // Moves the floor on by `dt` seconds.
    void Step(float dt);
    bool active;
    int direction;
    float timeOut, timeOutMove, timeMove, delayStart, delayEnd, speed, top, left, right;
};

// Where each hurting thing nearby will be: walkers walk, jumpers rise and fall back to where
// they stand, leapers leap, bullets fly on, and a fire chain's fireballs turn about its pivot.
struct HazardForecast {
    engine::Bounds2 box;
    engine::Vec2 velocity;
    float gravity = 0, floor = 0;
    float walkerGravity = 0;  // the gravity a walker falls with once past its floor's end
    float hop = 0;            // a hopper springs up again with this speed on every landing
    bool stompable = false;   // coming down on it squashes it (bullets and fire only hurt)
    bool turning = false;
    engine::Vec2 pivot;
    float rate = 0;  // radians per second about the pivot
    // A box carried by its animation (a plant's head): the clip and where in it the head is.
    const engine::AnimationClip* clip = nullptr;
    float clipTime = 0, speed = 1;
    // A leaper (a fireball out of the lava, a fish): thrown up with `leapSpeed` from where its
    // box starts, back there once it falls below it, and thrown again `leapPause` later.
    bool leaping = false;
    engine::Bounds2 leapStart;
    engine::Vec2 leapSpeed;
    float waitLeft = 0, leapPause = 0;
    // Moves the forecast on by `dt` seconds.
    void Step(float dt);
};

// The castle's key while it waits to be taken.
std::optional<engine::Bounds2> KeyBox(const game::ItemKey* key);

// The forecasts of the `hurting` boxes near `feet`; `skipWalkers` leaves out the walkers on the
// player's own floor (those are jumped or stomped).
std::vector<HazardForecast> ForecastHazards(const std::vector<engine::Collider2D*>& hurting,
                                            engine::Vec2 feet, bool skipWalkers);

}  // namespace bot
