// Jumps, runs and falls tried out before they are made: against the hazards as they move on,
// and onto the lifts as they ride.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/physics/BaseObjectController.h"
#include "game/physics/ObjectMoveOnPath.h"
#include "game/player/CharacterController.h"
#include "tools/bot/AutoplayBot.h"
#include "tools/bot/Forecast.h"

namespace bot {

using engine::Physics2D;
using engine::Vec2;

// The nearest lift ahead that a running jump can reach, other than the one the player is on.
const game::ObjectMoveOnPath* AutoplayBot::TargetLift(const Senses& s) const {
    const game::ObjectMoveOnPath* best = nullptr;
    float bestGap = 0;
    for (const engine::Handle<game::ObjectMoveOnPath>& handle : lifts_) {
        const game::ObjectMoveOnPath* lift = handle.Get();
        if (!lift || !lift->isActiveAndEnabled()) continue;
        auto* box = lift->GetComponent<engine::BoxCollider2D>();
        if (!box) continue;
        const engine::Bounds2 b = box->bounds();
        const float gap = b.min.x - s.front.x;
        if (gap <= 0 || gap > kJumpReach) continue;
        if (!best || gap < bestGap) best = lift, bestGap = gap;
    }
    return best;
}

// Tries the jump out: the player running and jumping now, the lift moving on its schedule;
// true when the player would come down onto the lift's floor, not rise into its underside (which
// stops the jump there and drops the player into the gap).
bool AutoplayBot::JumpLands(const Senses& s, const game::ObjectMoveOnPath& lift) const {
    auto* box = lift.GetComponent<engine::BoxCollider2D>();
    if (!box) return false;
    LiftForecast floor(lift, box->bounds());
    const float thickness = box->bounds().max.y - box->bounds().min.y;
    const game::BaseObjectController& body = *player_->baseObjectController;
    const float half = s.front.x - s.feet.x, g = body.gravity * body.gravityScale;
    // In the air the run key is let go over the lift's middle (see Drive).
    const float middle = (floor.left + floor.right) * 0.5f;
    float x = s.feet.x, y = s.feet.y, vy = body.jumpSpeed;
    constexpr float dt = 0.01f, margin = 0.1f;
    for (float t = 0; t < 2.5f; t += dt) {
        const float before = y - floor.top;
        const float vyWas = vy;
        vy += g * dt;
        y += 0.5f * (vyWas + vy) * dt;  // the game moves a body by the frame's mean speed
        x = std::min(x + body.speed * dt, std::max(middle, s.feet.x));
        floor.Step(dt);
        const bool over = x + half - margin > floor.left && x - half + margin < floor.right;
        if (vy < 0 && before >= 0 && y <= floor.top) return over;
        const bool under = x + half > floor.left && x - half < floor.right;
        const float head = y + s.height - (floor.top - thickness);
        if (vy > 0 && under && head >= 0 && before + s.height < -thickness) return false;
        if (y < floor.top - 3) return false;
    }
    return false;
}

namespace {

// Coming down on it from above, well over its top rather than catching its corner, squashes
// it: the player bounces off.
bool Stomps(const HazardForecast& h, float wasX, float wasY, float half) {
    constexpr float kInset = 0.1f;  // of the enemy's width the feet must have been over
    return h.stompable && wasY > h.box.max.y - AutoplayBot::kStompDepth &&
           wasX + half > h.box.min.x + kInset && wasX - half < h.box.max.x - kInset;
}

// What the player's box at `at` (its feet; `was` a step before) meets as the hazards step on by
// `dt`: a walker the feet come down on is stomped (the player bounces off and it is gone),
// anything else it overlaps hurts.
struct Meeting {
    bool hurts = false, stomped = false;
    float top = 0;  // of what was stomped
};
Meeting Meet(std::vector<HazardForecast>& hazards, float dt, Vec2 at, Vec2 was, float vy,
             float half, float height) {
    constexpr float skin = 0.04f;
    Meeting met;
    for (size_t i = 0; i < hazards.size(); ++i) {
        HazardForecast& h = hazards[i];
        h.Step(dt);
        const bool overlap = at.x + half + skin > h.box.min.x && at.x - half - skin < h.box.max.x &&
                             at.y + height + skin > h.box.min.y && at.y < h.box.max.y;
        if (!overlap) continue;
        if (vy < 0 && Stomps(h, was.x, was.y, half)) {
            met.stomped = true;
            met.top = h.box.max.y;
            hazards.erase(hazards.begin() + static_cast<long>(i));
            return met;  // the rest step on with the next step
        }
        met.hurts = true;
        return met;
    }
    return met;
}

// The player's box at `at` touches the castle's key.
bool Takes(const std::optional<engine::Bounds2>& key, Vec2 at, float half, float height) {
    return key && at.x + half > key->min.x && at.x - half < key->max.x &&
           at.y + height > key->min.y && at.y < key->max.y;
}

}  // namespace

// Tries a move out against the hazards nearby, each moving on as it moves now: a running jump
// (`run` and `jump`), a jump on the spot, or a run along the ground for `seconds`; true unless
// the player would run into one other than by coming down on top of a walker.
bool AutoplayBot::PathSafe(const Senses& s, bool jump, bool run, bool skipWalkers, float seconds,
                           float late, float lateRun) const {
    hitAfter_ = kNever;
    std::vector<HazardForecast> hazards = ForecastHazards(hurting_, s.feet, skipWalkers);
    const std::optional<engine::Bounds2> key = KeyBox(key_.Get());
    const game::BaseObjectController& body = *player_->baseObjectController;
    const float half = s.front.x - s.feet.x, height = s.height;
    const float g = body.gravity * body.gravityScale;
    float x = s.feet.x, y = s.feet.y, vy = 0;
    bool leftGround = false;
    constexpr float dt = 0.02f;
    // A jump comes down on what is under it (a step up, a wall's top) and runs on a moment there.
    float landedFor = -1;
    for (float t = 0; t < seconds && y >= s.feet.y - 0.01f && landedFor < kLookAhead; t += dt) {
        const float before = y, wasX = x;
        if (jump && !leftGround && t >= late) {
            vy = body.jumpSpeed;
            leftGround = true;
        }
        if (landedFor >= 0) {
            landedFor += dt;
        } else if (leftGround) {
            const float vyWas = vy;
            vy += g * dt;
            const float rise = 0.5f * (vyWas + vy) * dt;
            // A head against a ceiling (a row of bricks) stops the rise there; coming down, the
            // feet land on what is under them.
            engine::RaycastHit2D floor, ceiling;
            for (float side : {-1.0f, 1.0f}) {
                const float from = x + side * (half - 0.02f);
                if (rise > 0 && !ceiling)
                    ceiling = Physics2D::Raycast({from, y + height - 0.02f}, {0, 1}, rise + 0.04f,
                                                 Solid());
                if (rise <= 0 && !floor)
                    floor = Physics2D::Raycast({from, y + 0.02f}, {0, -1}, -rise + 0.04f, Solid());
            }
            if (ceiling) vy = 0;
            if (floor) {
                y = floor.point.y;
                vy = 0;
                landedFor = 0;
            } else if (!ceiling) {
                y += rise;
            }
        }
        // A wall stops the run; the jump goes on up along it.
        if (run && t >= lateRun &&
            !Physics2D::Raycast({x + half - 0.05f, y + 0.1f}, {1, 0}, body.speed * dt + 0.06f,
                                Solid()))
            x += body.speed * dt;
        const Meeting met = Meet(hazards, dt, {x, y}, {wasX, before}, vy, half, height);
        if (met.hurts) return Hit(t);
        if (met.stomped) {
            vy = body.jumpSpeed * kStompBounce;
            y = met.top;
            landedFor = -1;
        }
        // Taking the key keeps the player from harm from then on, but what meets it on the way
        // there still hurts.
        if (Takes(key, {x, y}, half, height)) return true;
    }
    return true;
}

// A forecast meets something that hurts `t` seconds on.
bool AutoplayBot::Hit(float t) const {
    hitAfter_ = t;
    return false;
}

// Walking back for a moment meets nothing that hurts (a bullet catching up from behind).
bool AutoplayBot::BackSafe(const Senses& s) const {
    hitAfter_ = kNever;
    std::vector<HazardForecast> hazards = ForecastHazards(hurting_, s.feet, false);
    const float half = s.front.x - s.feet.x, speed = player_->baseObjectController->speed;
    constexpr float dt = 0.02f, skin = 0.04f;
    float x = s.feet.x;
    for (float t = 0; t < kBackOff + kLookAhead; t += dt) {
        if (t < kBackOff && !Physics2D::Raycast({x - half + 0.05f, s.feet.y + 0.1f}, {-1, 0},
                                                speed * dt + 0.06f, Solid()))
            x -= speed * dt;
        for (HazardForecast& h : hazards) {
            h.Step(dt);
            if (x + half + skin > h.box.min.x && x - half - skin < h.box.max.x &&
                s.feet.y + s.height + skin > h.box.min.y && s.feet.y < h.box.max.y)
                return Hit(t);
        }
    }
    return true;
}

bool AutoplayBot::FallSafe(const Senses& s, int dir) const {
    hitAfter_ = kNever;
    std::vector<HazardForecast> hazards = ForecastHazards(hurting_, s.feet, false);
    const std::optional<engine::Bounds2> key = KeyBox(key_.Get());
    const game::BaseObjectController& body = *player_->baseObjectController;
    const float half = s.front.x - s.feet.x, height = s.height;
    const float g = body.gravity * body.gravityScale;
    float x = s.feet.x, y = s.feet.y, vy = body.vectorSpeed.y;
    constexpr float dt = 0.02f, kRunOn = 0.3f;
    float landedFor = -1;
    // Turning from one run key to the other, the game stops the player for a frame.
    const bool turning = (dir > 0 && heldLeft_) || (dir < 0 && heldRight_);
    for (float t = 0; t < 2.0f && landedFor < kRunOn; t += dt) {
        const float before = y, wasX = x;
        const Vec2 side{dir >= 0 ? 1.0f : -1.0f, 0};
        if (dir != 0 && (!turning || t >= kSlowFrame) &&
            !Physics2D::Raycast({x + side.x * (half - 0.05f), y + 0.1f}, side,
                                body.speed * dt + 0.06f, Solid()))
            x += side.x * body.speed * dt;
        if (landedFor >= 0) {
            landedFor += dt;
        } else {
            const float vyWas = vy;
            vy += g * dt;
            const float rise = 0.5f * (vyWas + vy) * dt;
            engine::RaycastHit2D floor =
                rise <= 0 ? Physics2D::Raycast({x, y + 0.02f}, {0, -1}, -rise + 0.04f, Solid())
                          : engine::RaycastHit2D{};
            if (floor) {
                y = floor.point.y;
                vy = 0;
                landedFor = 0;
            } else {
                y += rise;
            }
            if (y < kFallOutY) return Hit(t);
        }
        const Meeting met = Meet(hazards, dt, {x, y}, {wasX, before}, vy, half, height);
        if (met.hurts) return Hit(t);
        if (met.stomped) {
            vy = body.jumpSpeed * kStompBounce;
            y = met.top;
            landedFor = -1;
        }
        // Taking the key keeps the player from harm from then on, but what meets it on the way
        // there still hurts.
        if (Takes(key, {x, y}, half, height)) return true;
    }
    return true;
}

int AutoplayBot::SteerInAir(const Senses& s, int wanted) const {
    if (FallSafe(s, wanted)) return wanted;
    // None safe: the way that keeps clear the longest.
    int best = wanted;
    float bestClear = hitAfter_;
    for (int dir : {0, 1, -1}) {
        if (dir == wanted) continue;
        if (FallSafe(s, dir)) return dir;
        if (hitAfter_ > bestClear) best = dir, bestClear = hitAfter_;
    }
    return best;
}

// A jump straight up, tried out as JumpSafe tries a running one.
bool AutoplayBot::HopSafe(const Senses& s) const {
    return PathSafe(s, true, false, false, 1.4f) &&
           PathSafe(s, true, false, false, 1.4f, kSlowFrame);
}

// Tried out as pressed now and as if it started a slow frame later, the way a player's jump
// leaves on the frame after the press: either should keep clear. Walking back, the run also
// sets off a frame late: the game stops the player on the frame the back key is let go.
bool AutoplayBot::JumpSafe(const Senses& s, bool skipWalkers) const {
    return PathSafe(s, true, true, skipWalkers, 1.4f) &&
           PathSafe(s, true, true, skipWalkers, 1.4f, kSlowFrame) &&
           (!heldLeft_ || PathSafe(s, true, true, skipWalkers, 1.4f, 0, kSlowFrame));
}

// In the air above ground, still running, the player would come down in a gap (a bounce off an
// enemy carries it far): better to drop where it is.
bool AutoplayBot::LandsInGap(const Senses& s) const {
    // A hinted jump knows where it goes; on the way up nothing is decided yet.
    if (hintedJump_ || player_->baseObjectController->vectorSpeed.y > 0) return false;
    engine::RaycastHit2D below = Physics2D::Raycast(s.feet, {0, -1}, 6, Solid());
    if (!below) return false;
    const game::BaseObjectController& body = *player_->baseObjectController;
    const float g = -body.gravity * body.gravityScale, vy = body.vectorSpeed.y;
    const float fall = (vy + std::sqrt(vy * vy + 2 * g * below.distance)) / g;
    const Vec2 landing{s.front.x + body.speed * fall, s.feet.y + 0.1f};
    return !Physics2D::Raycast(landing, {0, -1}, 8, Solid());
}

}  // namespace bot
