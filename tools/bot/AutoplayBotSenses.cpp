// What the bot sees: the player's body, what hurts nearby, and short rays for walls, gaps and
// enemies ahead.
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/TurtleShield.h"
#include "game/level/MapLoader.h"
#include "game/physics/BaseObjectController.h"
#include "game/physics/ObjectMoveOnPath.h"
#include "game/player/CharacterController.h"
#include "tools/bot/AutoplayBot.h"
#include "tools/bot/Forecast.h"

namespace bot {

using engine::Physics2D;
using engine::Vec2;

// What a player sees on the screen around it, and a little more ahead.
void AutoplayBot::SeeScene(Vec2 at) {
    colliders_.clear();
    hurting_.clear();
    shells_.clear();
    Physics2D::OverlapArea({at.x - 6, at.y - 8}, {at.x + 12, at.y + 8}, Hazards(), colliders_);
    for (engine::Collider2D* c : colliders_) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* shell = c->gameObject().GetComponent<game::TurtleShield>();
            shell && shell->collider2D == c)
            shells_.push_back(shell);
        if (Hurts(*c)) hurting_.push_back(c);
    }
}

AutoplayBot::Senses AutoplayBot::Sense(game::CharacterController& player, game::MapLoader& loader) {
    Senses s;
    const engine::Bounds2 box =
        player.bodyCollider ? player.bodyCollider->bounds() : engine::Bounds2{};
    s.feet = {box.Center().x, box.min.y};
    s.front = {box.max.x, box.min.y};
    s.height = box.max.y - box.min.y;
    const engine::Vec3 origin = loader.transform().position();
    originX_ = origin.x;
    s.col = static_cast<int>(std::floor((s.feet.x - origin.x) / game::MapLoader::kCell));
    s.row = static_cast<int>(std::floor((origin.y - (s.feet.y + 0.05f)) / game::MapLoader::kCell));
    const game::BaseObjectController* body = player.baseObjectController;
    s.grounded = body->isColidingBottom;
    s.onPlatform = static_cast<bool>(body->movingPlatform);
    return s;
}

// Something that hurts lies ahead at one of the heights above the feet, nearer than any solid.
bool AutoplayBot::EnemyIn(const Senses& s, const float* heights, int count, float length,
                          bool walkersOnly) const {
    for (int i = 0; i < count; ++i) {
        const Vec2 origin{s.front.x - 0.05f, s.front.y + heights[i]};
        engine::RaycastHit2D hazard = HazardRay(hurting_, origin, {1, 0}, length, walkersOnly);
        if (!hazard) continue;
        engine::RaycastHit2D solid = Physics2D::Raycast(origin, {1, 0}, length, Solid());
        if (!solid || hazard.distance < solid.distance) return true;
    }
    return false;
}

void AutoplayBot::TraceHazards(const Senses& s) const {
    for (engine::Collider2D* c : hurting_) {
        const engine::Bounds2 b = c->bounds();
        if (std::fabs(b.Center().x - s.feet.x) < 2.5f && std::fabs(b.Center().y - s.feet.y) < 3)
            std::fprintf(stderr, "bot   hazard %s at %.2f,%.2f size %.2f,%.2f\n",
                         c->gameObject().name().c_str(), b.Center().x, b.Center().y, b.Size().x,
                         b.Size().y);
    }
    for (const engine::Handle<game::ObjectMoveOnPath>& handle : lifts_) {
        const game::ObjectMoveOnPath* lift = handle.Get();
        auto* box = lift ? lift->GetComponent<engine::BoxCollider2D>() : nullptr;
        if (!box) continue;
        const engine::Bounds2 b = box->bounds();
        if (b.max.x > s.feet.x - 3 && b.min.x < s.feet.x + 5)
            std::fprintf(stderr, "bot   lift %.2f..%.2f top %.2f bottom %.2f\n", b.min.x, b.max.x,
                         b.max.y, b.min.y);
    }
}

const engine::Bounds2* AutoplayBot::RestingShellBelow(const Senses& s) {
    const float half = s.front.x - s.feet.x;
    for (game::TurtleShield* shell : shells_) {
        if (shell->isMoving || !shell->collider2D || !shell->collider2D->isActiveAndEnabled())
            continue;
        const engine::Bounds2 b = shell->collider2D->bounds();
        constexpr float margin = 0.05f;
        if (s.feet.x + half + margin > b.min.x && s.feet.x - half - margin < b.max.x &&
            b.max.y <= s.feet.y + 0.1f && b.max.y > s.feet.y - 2) {
            shellBelow_ = b;
            return &shellBelow_;
        }
    }
    return nullptr;
}

// A plant in the pipe ahead that shows its head before a jump would be over the pipe's mouth:
// the jump waits for the head to go down, rather than graze it at the top of the jump.
bool AutoplayBot::PlantShowsAhead(const Senses& s) const {
    constexpr float kOver = 1.2f, dt = 0.02f;  // seconds until the jump is past the mouth
    engine::RaycastHit2D mouth =
        Physics2D::Raycast({s.front.x + 0.1f, s.feet.y + 4}, {0, -1}, 4, Solid());
    if (!mouth) return false;
    for (HazardForecast h : ForecastHazards(hurting_, s.feet, true)) {
        if (!h.clip || h.box.min.x > s.front.x + 1.5f || h.box.max.x < s.front.x) continue;
        for (float t = 0; t < kOver; t += dt, h.Step(dt))
            if (h.box.max.y > mouth.point.y + 0.05f) return true;
    }
    return false;
}

// A walker closing in from behind while the bot stands still.
bool AutoplayBot::WalkerBehind(const Senses& s) const {
    const float back = s.front.x - s.feet.x;
    const Vec2 origin{s.feet.x - back + 0.05f, s.feet.y + 0.2f};
    return static_cast<bool>(HazardRay(hurting_, origin, {-1, 0}, 1.0f, true));
}

bool AutoplayBot::WallAhead(const Senses& s) const {
    const Vec2 origin{s.front.x - 0.05f, s.front.y + 0.1f};
    return static_cast<bool>(Physics2D::Raycast(origin, {1, 0}, 0.3f, Solid()));
}

bool AutoplayBot::GapAhead(const Senses& s) const {
    const Vec2 origin{s.front.x + 0.05f, s.front.y + 0.1f};
    return !Physics2D::Raycast(origin, {0, -1}, 3.5f, Solid());
}

}  // namespace bot
