/*
 * Decides which colliders hurt and copies their motion state into small structs that can be
 * stepped ahead without touching the live objects. ForecastHazards picks one kind of motion for
 * each nearby box, and HazardForecast::Step then follows that choice on each call; LiftForecast
 * does the same for a lift's floor. The copies are snapshots, so they have to be taken anew once
 * the real objects have moved on. Floors are still looked up in the live physics world, both when
 * a forecast is made and when a walker steps off an edge.
 */
#include "tools/bot/Forecast.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "game/enemies/BossBullet.h"
#include "game/enemies/BulletCannon.h"
#include "game/enemies/EnemyPlant.h"
#include "game/enemies/FireballChain.h"
#include "game/enemies/GiveDamageToPlayer.h"
#include "game/enemies/TurtleShield.h"
#include "game/items/ItemKey.h"
#include "game/physics/AutoRotation.h"
#include "game/physics/BaseEnemyMove.h"
#include "game/physics/BaseObjectController.h"
#include "game/physics/ObjectMoveLoop.h"
#include "game/physics/ObjectMoveOnPath.h"
#include "game/physics/StomptableObject.h"
#include "game/templates/GameLayers.h"

namespace bot {

using engine::LayerMask;
using engine::Physics2D;
using engine::Vec2;
using game::GameLayers;

namespace {

// The clip moving an enemy's box by position keys, when one plays on the box's own object.
const engine::AnimationClip* KeyedClip(const engine::GameObject& object) {
    auto* animator = object.GetComponent<engine::Animator>();
    if (!animator || !animator->isActiveAndEnabled() || !animator->controller()) return nullptr;
    // Only the state playing now counts, and its keys must have an empty path: keys with a path
    // move some other object, not this box.
    for (const auto& state : animator->controller()->states)
        if (state.name == animator->currentStateName() && state.clip &&
            !state.clip->positionKeys.empty() && state.clip->positionPath.empty())
            return state.clip.get();
    return nullptr;
}

}  // namespace

LayerMask Solid() {
    return LayerMask{}.Add(GameLayers::Ground).Add(GameLayers::Block).Add(GameLayers::Platform);
}

LayerMask Hazards() {
    return LayerMask{}
        .Add(GameLayers::Monster)
        .Add(GameLayers::EnemyBullet)
        .Add(GameLayers::EnemyDrop);
}

bool Hurts(const engine::Collider2D& collider) {
    if (!collider.enabled() || !collider.isActiveAndEnabled()) return false;
    const engine::GameObject& object = collider.gameObject();
    if (!Hazards().Contains(object.layer)) return false;
    // The shell test comes before the damage test and settles the answer, so a shell at rest is
    // harmless even if it also carries GiveDamageToPlayer.
    if (auto* shell = object.GetComponent<game::TurtleShield>()) return shell->isMoving;
    return object.GetComponent<game::GiveDamageToPlayer>() != nullptr;
}

bool Walker(const engine::Collider2D& collider) {
    // Plants are ruled out first, since one with a body touching the ground would otherwise pass
    // as a walker.
    if (collider.gameObject().GetComponentInParent<game::EnemyPlant>()) return false;
    auto* body = collider.gameObject().GetComponentInParent<game::BaseObjectController>();
    return body && body->isColidingBottom;
}

// Distances are multiples of `direction`, so it must have length one for `length` and the result
// to be in world units. An origin inside a box gives distance 0.
engine::RaycastHit2D HazardRay(const std::vector<engine::Collider2D*>& hurting, Vec2 origin,
                               Vec2 direction, float length, bool walkersOnly) {
    engine::RaycastHit2D best;
    for (engine::Collider2D* c : hurting) {
        if (walkersOnly && !Walker(*c)) continue;
        const engine::Bounds2 b = c->bounds();
        // Slab test of the segment against the box.
        float enter = 0, leave = length;
        bool misses = false;
        for (int axis = 0; axis < 2 && !misses; ++axis) {
            const float o = axis ? origin.y : origin.x, d = axis ? direction.y : direction.x;
            const float lo = axis ? b.min.y : b.min.x, hi = axis ? b.max.y : b.max.x;
            // A ray parallel to this axis never crosses its two faces, and dividing by d would
            // blow up. It can only hit if the origin already lies between them.
            if (std::fabs(d) < 1e-6f) {
                misses = o < lo || o > hi;
                continue;
            }
            // From x = 2 going right, a box from 5 to 6 gives t1 = 3 and t2 = 4. With length 2,
            // enter becomes 3 while leave stays 2, so the box is out of reach. Going left, the two
            // come out reversed and are swapped.
            float t1 = (lo - o) / d, t2 = (hi - o) / d;
            if (t1 > t2) std::swap(t1, t2);
            enter = std::max(enter, t1);
            leave = std::min(leave, t2);
            misses = enter > leave;
        }
        if (misses || (best && enter >= best.distance)) continue;
        best.collider = c;
        best.distance = enter;
        best.point = origin + direction * enter;
    }
    return best;
}

LiftForecast::LiftForecast(const game::ObjectMoveOnPath& lift, const engine::Bounds2& box)
    : active(lift.isActive),
      direction(lift.direction),
      timeOut(lift.timeOut),
      timeOutMove(lift.timeOutMove),
      timeMove(lift.timeMove),
      delayStart(lift.delayStart),
      delayEnd(lift.delayEnd),
      speed(lift.vectorSpeed.y),
      top(box.max.y),
      left(box.min.x),
      right(box.max.x) {}

// One call does one thing: wait, ride or turn round. The call that turns the lift moves nothing
// and uses up its whole dt.
void LiftForecast::Step(float dt) {
    if (!active) return;
    if (timeOut > 0) {
        timeOut -= dt;
    } else if (timeOutMove > 0) {
        // The last step of a ride covers only the time left: with 0.005 s remaining and dt 0.02,
        // the floor moves for 0.005 s and does not overshoot.
        const float step = std::min(dt, timeOutMove);
        timeOutMove -= dt;
        top += speed * static_cast<float>(direction) * step;
    } else {
        // The pause is chosen by the ride just finished, so this must come before the direction
        // flips: after a ride with direction 1 it is delayEnd.
        timeOut = direction == 1 ? delayEnd : delayStart;
        timeOutMove = timeMove;
        direction = -direction;
    }
}

// The motions exclude each other and are tried in order: leap, clip, turn, then plain velocity
// with gravity.
void HazardForecast::Step(float dt) {
    if (leaping) {
        if (waitLeft > 0) {
            waitLeft -= dt;
            return;
        }
        // The mean of the old and new speed is exact under steady gravity: from rest, with gravity
        // -10 and dt 0.1, the speed becomes -1 and the box moves by -0.05.
        const float vyWas = velocity.y;
        velocity.y += gravity * dt;
        const Vec2 step{velocity.x * dt, 0.5f * (vyWas + velocity.y) * dt};
        box.min += step;
        box.max += step;
        // The whole box is put back rather than clamped, so small errors do not add up from leap
        // to leap.
        if (box.min.y < leapStart.min.y) {
            box = leapStart;
            velocity = leapSpeed;
            waitLeft = leapPause;
        }
        return;
    }
    if (clip) {
        // Only the change in the clip's height is applied, which keeps whatever offset the box has
        // from the animated object.
        const float before = clip->PositionAt(clipTime).y;
        clipTime += dt * speed;
        const float rise = clip->PositionAt(clipTime).y - before;
        box.min.y += rise;
        box.max.y += rise;
        return;
    }
    if (turning) {
        // The centre is carried round the pivot and the box shifted with it, but the box itself
        // stays upright. A quarter turn takes an offset of (1, 0) to (0, 1).
        const Vec2 c = box.Center(), r = c - pivot;
        const float cs = std::cos(rate * dt), sn = std::sin(rate * dt);
        const Vec2 moved = pivot + Vec2{r.x * cs - r.y * sn, r.x * sn + r.y * cs} - c;
        box.min += moved;
        box.max += moved;
        return;
    }
    // A walker walking off the end of its floor drops to the one below.
    if (walkerGravity != 0 && velocity.x != 0) {
        // This is the trailing corner, so the walker starts to fall only when its whole width has
        // left the floor.
        const Vec2 foot{velocity.x > 0 ? box.min.x : box.max.x, box.min.y + 0.05f};
        if (!Physics2D::Raycast(foot, {0, -1}, 0.15f, Solid())) {
            engine::RaycastHit2D below =
                Physics2D::Raycast({box.Center().x, box.min.y}, {0, -1}, 12, Solid());
            // Handing the gravity over and clearing walkerGravity makes this happen once: later
            // steps do no more edge probes. With no floor within 12 units, -100 lets it fall out
            // of the way.
            gravity = walkerGravity;
            floor = below ? below.point.y : -100;
            walkerGravity = 0;
        }
    }
    // Bodies move by the frame's mean speed, as the game moves them.
    const float vyWas = velocity.y;
    velocity.y += gravity * dt;
    const Vec2 step{velocity.x * dt, 0.5f * (vyWas + velocity.y) * dt};
    box.min += step;
    box.max += step;
    // Walkers still on their first floor have zero gravity and skip this. After a drop gravity
    // stays on, and this clamp holds the box at the floor on later steps.
    if (gravity != 0 && box.min.y < floor) {
        // The top must move first, while min.y still tells how deep the box sank: at -0.1 with the
        // floor at 0, both edges rise by 0.1.
        box.max.y += floor - box.min.y;
        box.min.y = floor;
        velocity.y = hop;
    }
}

// Gives nothing for a null key, for one whose isActive is set, or when its box is missing or
// disabled.
std::optional<engine::Bounds2> KeyBox(const game::ItemKey* key) {
    auto* box = key ? key->GetComponent<engine::BoxCollider2D>() : nullptr;
    if (!box || key->isActive || !box->isActiveAndEnabled()) return std::nullopt;
    return box->bounds();
}

std::vector<HazardForecast> ForecastHazards(const std::vector<engine::Collider2D*>& hurting,
                                            Vec2 feet, bool skipWalkers) {
    std::vector<HazardForecast> hazards;
    for (engine::Collider2D* c : hurting) {
        const engine::Bounds2 b = c->bounds();
        // Keeps boxes that reach into the span from 3 units behind the feet to 8 ahead; height is
        // not tested.
        if (b.max.x < feet.x - 3 || b.min.x > feet.x + 8) continue;
        HazardForecast h;
        h.box = b;
        auto* stomp = c->gameObject().GetComponentInParent<game::StomptableObject>();
        h.stompable = stomp && stomp->isActiveAndEnabled();
        h.floor = b.min.y;
        auto* body = c->gameObject().GetComponentInParent<game::BaseObjectController>();
        // Walkers on the player's own floor are stomped; one on a ledge above is in the way.
        if (skipWalkers && Walker(*c) && std::fabs(b.min.y - feet.y) < 0.3f) continue;
        // The order of these branches matters: a leaper or a clip-driven enemy may also have a
        // body, and would then be stepped by the body's speed instead.
        auto* loop = c->gameObject().GetComponentInParent<game::ObjectMoveLoop>();
        if (loop && loop->isActiveAndEnabled() && loop->isMove) {
            h.leaping = true;
            const engine::Vec3 at = loop->transform().position();
            // The shift is taken from the object, not the box, so the collider's offset survives:
            // an object at y 5 that started at 2 moves a box of 4.5 to 5.5 down to 1.5 to 2.5.
            const Vec2 back{loop->startPos.x - at.x, loop->startPos.y - at.y};
            h.leapStart = {b.min + back, b.max + back};
            h.leapSpeed = loop->startSpeed;
            h.velocity = {loop->vectorSpeed.x, loop->vectorSpeed.y};
            h.gravity = loop->gravity;
            h.waitLeft = loop->timeOut;
            h.leapPause = loop->timeDelay;
        } else if (const engine::AnimationClip* clip = KeyedClip(c->gameObject())) {
            auto* animator = c->gameObject().GetComponent<engine::Animator>();
            h.clip = clip;
            h.clipTime = animator->stateTime();
            h.speed = animator->speed;
        } else if (body) {
            h.velocity = {body->vectorSpeed.x, body->vectorSpeed.y};
            auto* walk = c->gameObject().GetComponentInParent<game::BaseEnemyMove>();
            if (walk && walk->isActiveAndEnabled() && walk->canJumpWhenGrounded)
                h.hop = body->jumpSpeed;
            // A hopper needs gravity and a floor even while it stands, or its landing, and so its
            // next hop, would never come.
            if (!body->isColidingBottom || h.hop > 0) {
                // In the air it comes down on whatever floor is under it.
                h.gravity = body->gravity * body->gravityScale;
                engine::RaycastHit2D below =
                    Physics2D::Raycast({b.Center().x, b.min.y}, {0, -1}, 12, Solid());
                h.floor = below ? below.point.y : -100;
            } else if (Walker(*c))
                h.walkerGravity = body->gravity * body->gravityScale;
        } else if (auto* chain = c->gameObject().GetComponentInParent<game::FireballChain>()) {
            auto* turn = chain->gameObject().GetComponent<game::AutoRotation>();
            if (turn) {
                const engine::Vec3 p = chain->transform().position();
                h.turning = true;
                h.pivot = {p.x, p.y};
                // Turns degrees per second into radians: 90 becomes about 1.57.
                h.rate = turn->speedRotate.z * 3.14159265f / 180;
            }
        } else if (auto* bullet = c->gameObject().GetComponentInParent<game::BulletCannon>()) {
            h.velocity = bullet->vectorRight * bullet->speed;
        } else if (auto* shot = c->gameObject().GetComponentInParent<game::BossBullet>()) {
            h.velocity = {shot->speedMove.x, shot->speedMove.y};
        }
        // A box that matches no branch is still added, with no motion set, so hazards that stay
        // put are not lost.
        hazards.push_back(h);
    }
    return hazards;
}

}  // namespace bot
