// Each frame's choice: run, jump, stand or give ground, and which way to steer in the air.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/items/ItemKey.h"
#include "game/level/MapLoader.h"
#include "game/physics/BaseObjectController.h"
#include "game/physics/ObjectMoveOnPath.h"
#include "game/player/CharacterController.h"
#include "tools/bot/AutoplayBot.h"

namespace bot {

using engine::Key;

void AutoplayBot::Drive(game::CharacterController& player, game::MapLoader& loader) {
    player_ = &player;
    const Senses s = Sense(player, loader);
    col_ = s.col;
    row_ = s.row;
    FollowHint(s);
    const double now = engine::Time::time;
    if (mode_ == Mode::Wait && s.grounded && WaitOver(s)) mode_ = Mode::Run;
    // Waiting on a jump where a chain would sweep over the player: step back out of its way.
    if ((mode_ == Mode::Time || mode_ == Mode::Wait) && s.grounded &&
        !PathSafe(s, false, false, true, kLookAhead))
        GiveGround(s, "swept");
    if (mode_ == Mode::Time && s.grounded && now >= backOffUntil_ &&
        (JumpSafe(s, false) || now - modeSince_ > kMaxTiming)) {
        mode_ = Mode::Run;
        Jump("hint");
        hintedJump_ = true;
        AimAtNextHint(*timedHint_);
    }
    if (mode_ == Mode::Aim) {
        const game::ObjectMoveOnPath* lift = TargetLift(s);
        if (!lift || JumpLands(s, *lift) || now - modeSince_ > kMaxWait) {
            mode_ = Mode::Run;
            Jump("lift");
            if (lift) {
                const engine::Bounds2 b = lift->GetComponent<engine::BoxCollider2D>()->bounds();
                airTargetX_ = b.Center().x;
            }
        }
    }
    // Never run off the end of a lift; the next jump is decided standing.
    if (mode_ == Mode::Run && s.onPlatform && s.grounded && GapAhead(s)) {
        mode_ = Mode::Aim;
        modeSince_ = now;
    }
    if (mode_ == Mode::Pipe) {
        if (now - modeSince_ > 3) {
            mode_ = Mode::Run;
        } else if (s.grounded && now - lastPipePress_ >= kPipeRetry) {
            Tap(Key::S);
            lastPipePress_ = now;
        }
    }
    React(s);
    Unstick(s);
    if (s.grounded && frames_ - lastJump_ > 2) {
        airTargetX_ = kNoTarget;
        aimAtPipe_ = false;
    }
    // Over the lift or pipe the jump was aimed at, the run key is let go to come down on it.
    const bool over = !s.grounded && ((airTargetX_ != kNoTarget && s.feet.x >= airTargetX_) ||
                                      (airTargetX_ == kNoTarget && LandsInGap(s)));
    if (s.grounded) shellSide_ = 0;
    bool back = now < backOffUntil_;
    bool right = mode_ == Mode::Run && !over && !back && !holdStill_;
    // Coming down, the fall is steered clear of what would meet the player where it lands.
    if (!s.grounded && player_->baseObjectController->vectorSpeed.y <= 0) {
        // Over the pipe it is to take it drops straight in: down the pipe is out of harm's way.
        int dir = aimAtPipe_ && over ? 0 : SteerInAir(s, right ? 1 : back ? -1 : 0);
        // A shell lying still bounces the player off its top for as long as it comes down
        // there: come down beside it instead, and walk into it to kick it away.
        if (const engine::Bounds2* shell = RestingShellBelow(s)) {
            if (!shellSide_) shellSide_ = s.feet.x < shell->Center().x ? -1 : 1;
            dir = shellSide_;
        } else if (shellSide_) {
            dir = 0;  // clear of it: straight down
        }
        right = dir > 0;
        back = dir < 0;
    }
    Hold(Key::A, back);
    Hold(Key::D, right);
    if (trace_) TraceHazards(s);
    if (trace_)
        std::fprintf(stderr,
                     "bot %ld t=%.2f x=%.2f y=%.2f vy=%.2f cell=%d,%d ground=%d mode=%d keys=%s "
                     "jump=%s back=%s hold=%s\n",
                     frames_, engine::Time::time, s.feet.x, s.feet.y,
                     player_->baseObjectController->vectorSpeed.y, s.col, s.row, s.grounded,
                     static_cast<int>(mode_),
                     heldRight_  ? "D"
                     : heldLeft_ ? "A"
                                 : "-",
                     lastJump_ == frames_ ? jumpWhy_ : "-", now < backOffUntil_ ? backWhy_ : "-",
                     holdStill_ ? holdStill_ : "-");
    holdStill_ = nullptr;
}

// Jumps that leave the player standing where it was (pressed against a step it cannot leave
// from) are retried from a short run-up: a few steps back first.
void AutoplayBot::Unstick(const Senses& s) {
    if (!s.grounded || mode_ != Mode::Run || frames_ != lastJump_) return;
    if (std::fabs(s.feet.x - lastJumpX_) < 0.02f && engine::Time::time - lastJumpTime_ < 1)
        backOffUntil_ = engine::Time::time + kBackOff, backWhy_ = "run-up";
    lastJumpX_ = s.feet.x;
    lastJumpTime_ = engine::Time::time;
}

void AutoplayBot::Jump(const char* why) {
    // Walking back for a run-up (or out of harm's way) comes first: a jump now would go backwards,
    // not where it was tried out.
    if (frames_ - lastJump_ < 3 || engine::Time::time < backOffUntil_) return;
    jumpWhy_ = why;
    lastJump_ = frames_;
    Tap(Key::Space);
    airTargetX_ = kNoTarget;
    aimAtPipe_ = false;
    hintedJump_ = false;
    // A jump towards a pipe the bot is to take comes down on the pipe's mouth.
    for (const BotHint& h : hints_.hints())
        if (h.kind == BotHint::Kind::Pipe && h.col > col_ && h.col <= col_ + 5 &&
            std::abs(h.row - row_) <= 4) {
            airTargetX_ = originX_ + (h.col + 0.5f) * game::MapLoader::kCell;
            aimAtPipe_ = true;
        }
    // Nor is the castle's key jumped over: the jump comes down on it.
    const game::ItemKey* key = key_.Get();
    const float x = player_ ? player_->transform().position().x : 0;
    if (key && !key->isActive && key->transform().position().x > x &&
        key->transform().position().x < x + 5)
        airTargetX_ = key->transform().position().x;
}

// Steps back for a moment, unless that walks into something (a bullet catching up from behind):
// then a jump, or standing, whichever the forecast keeps clear.
// When nothing is safe, whatever keeps clear the longest.
void AutoplayBot::GiveGround(const Senses& s, const char* why) {
    const bool back = BackSafe(s);
    const float backClear = hitAfter_;
    if (!back) {
        // Running, a jump runs on in the air; standing, it goes straight up.
        const bool jump = mode_ == Mode::Run ? JumpSafe(s, false) : HopSafe(s);
        const float jumpClear = hitAfter_;
        const bool stand = PathSafe(s, false, false, false, kLookAhead);
        const float standClear = hitAfter_;
        if (jump || (!stand && jumpClear > backClear && jumpClear >= standClear)) {
            backOffUntil_ = -1;
            return Jump(why);
        }
        if (stand || standClear > backClear) {
            holdStill_ = why;
            return;
        }
    }
    backOffUntil_ = engine::Time::time + kBackOff;
    backWhy_ = why;
}

void AutoplayBot::React(const Senses& s) {
    // A jump pressed this frame was tried out already; it leaves running.
    if (!s.grounded || mode_ == Mode::Pipe || lastJump_ == frames_) return;
    // Walkers (enemies with a body) are jumped; hazards that stay put (plants, fire chains) are
    // timed by the wait hints instead, since a jump would meet them.
    static constexpr float kLow[] = {0.1f, 0.4f};
    // Standing still, a walker is met with a jump straight up: it walks in under the landing.
    if (mode_ == Mode::Wait || mode_ == Mode::Time) {
        const bool ahead = EnemyIn(s, kLow, 2, kStompRange, true);
        if (!ahead && !WalkerBehind(s)) return;
        if (HopSafe(s))
            Jump("stomp");
        else if (ahead)  // a jump now would meet the chain: give ground until it has passed
            GiveGround(s, "walker");
        return;
    }
    if (EnemyIn(s, kLow, 2, kEnemyRange, true)) {
        // Jumping into another enemy's way is worse than letting this one come a little closer.
        if (JumpSafe(s, false))
            Jump("walker");
        else if (EnemyIn(s, kLow, 2, kLastMoment, true) ||
                 !PathSafe(s, false, false, false, kLookAhead))
            GiveGround(s, "walker");  // too near to wait (or a shell coming), unsafe to jump
        else
            holdStill_ = "walker";
        return;
    }
    if (mode_ != Mode::Run) return;
    // A fire chain or a bullet about to sweep the way ahead is let by, giving ground if it
    // would reach the player where it stands.
    if (!PathSafe(s, false, true, true, kLookAhead)) {
        if (PathSafe(s, false, false, true, kLookAhead))
            holdStill_ = "hazard";
        else if (JumpSafe(s, true))
            Jump("hazard");  // a bullet catching up from behind is jumped
        else
            GiveGround(s, "hazard");
        return;
    }
    // A pipe mouth ahead is walked into, not jumped.
    if (WallAhead(s) && !hints_.Ahead(BotHint::Kind::Pipe, s.col, s.row, 2, 1)) {
        // Up a wall, or a pipe with a plant in it, once nothing would meet the jump.
        if (PlantShowsAhead(s))
            holdStill_ = "plant";
        else if (JumpSafe(s, true))
            Jump("wall");
        else
            holdStill_ = "wall";
        return;
    }
    if (GapAhead(s) && !s.onPlatform) Jump("gap");
}

}  // namespace bot
