// The level tool's hints for the map: where to jump, wait, run on or take a pipe.
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/gameplay/GUIManager.h"
#include "game/level/MapLoader.h"
#include "tools/bot/AutoplayBot.h"

namespace bot {

void AutoplayBot::FollowHint(const Senses& s) {
    // A lift carries the player up and down through the rows of its hint.
    const BotHint* hint = hints_.At(s.col, s.row, s.onPlatform ? 6 : 2);
    if (!hint) hint = PipeBeside(s);
    if (!hint) {
        usedHint_ = nullptr;
        return;
    }
    if (hint == usedHint_ || !s.grounded) return;
    usedHint_ = hint;
    modeSince_ = engine::Time::time;
    switch (hint->kind) {
        case BotHint::Kind::Jump:
            mode_ = Mode::Run;
            if (TargetLift(s)) {
                mode_ = Mode::Aim;  // for a moment when the lift will be under the landing
            } else {
                mode_ = Mode::Time;  // jump as soon as no jumping enemy is in the way
                timedHint_ = hint;
            }
            break;
        case BotHint::Kind::Wait:
            mode_ = Mode::Wait;
            break;
        case BotHint::Kind::Pipe:
            mode_ = Mode::Pipe;
            lastPipePress_ = -1;
            break;
        case BotHint::Kind::Run:
            mode_ = Mode::Run;
            break;
        default:  // "stop" marks where the level ends; the pole or the key takes over there
            break;
    }
}

// A pipe's mouth is two cells wide: standing on the other half of it, where the game shows the
// pipe button, is standing at the pipe.
const BotHint* AutoplayBot::PipeBeside(const Senses& s) const {
    game::GUIManager* gui = game::GUIManager::Instance();
    if (!s.grounded || !gui || !gui->buttonPipe ||
        !gui->buttonPipe->gameObject().activeInHierarchy())
        return nullptr;
    for (int side : {1, -1})
        if (const BotHint* h = hints_.At(s.col + side, s.row, 1);
            h && h->kind == BotHint::Kind::Pipe)
            return h;
    return nullptr;
}

// Where the next hint is close by, that is where this jump is meant to come down.
void AutoplayBot::AimAtNextHint(const BotHint& from) {
    if (airTargetX_ != kNoTarget || lastJump_ != frames_) return;
    const BotHint* next = nullptr;
    for (const BotHint& h : hints_.hints())
        if (h.col > from.col && (!next || h.col < next->col)) next = &h;
    if (next && next->col - from.col <= kAimCells)
        airTargetX_ = originX_ + (next->col + 0.5f) * game::MapLoader::kCell;
}

bool AutoplayBot::WaitOver(const Senses& s) {
    if (engine::Time::time - modeSince_ >= kMaxWait) return true;
    static constexpr float kCorridor[] = {0.1f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f};
    if (EnemyIn(s, kCorridor, 6, 3.0f, true)) return false;
    return PathSafe(s, false, true, false, kPassTime);
}

}  // namespace bot
