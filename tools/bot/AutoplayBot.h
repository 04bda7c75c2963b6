#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "tools/bot/BotHints.h"

namespace engine {
class Collider2D;
class GameObject;
class World;
}  // namespace engine

namespace game {
class CharacterController;
class ItemKey;
class TurtleShield;
class MapLoader;
class ObjectMoveOnPath;
}  // namespace game

namespace bot {

// Plays a level from its start panel to its end with the controls a player has: it holds and
// taps keys (and taps the start panel's button with a pointer) through the engine's input, each
// frame deciding from what it sees: the player's body, short ray casts for walls, gaps and
// enemies ahead, the lifts, and the level tool's hints for the map. It never replays a list of
// frames, so any frame time works.
//
// Its goal: the level it started in is finished (the saved level moves on to another numbered
// level, through hidden levels if the way leads there), or, in a castle level, the player takes
// the key. Dying ends the attempt.
//
// Its parts, by what they decide: AutoplayBot.cpp the run (a map's start, the controls, the end),
// AutoplayBotSenses.cpp what it sees, AutoplayBotDrive.cpp each frame's choice,
// AutoplayBotMoves.cpp the jumps, runs and falls tried out before they are made, and
// AutoplayBotHintsFollow.cpp the hints and pipes; Forecast how the level's moving parts move on.
class AutoplayBot {
public:
    enum class Outcome { Playing, Finished, TookKey, Died };

    static constexpr float kEnemyRange = 1.6f;  // units ahead at which a walker is jumped
    static constexpr float kLastMoment = 0.5f;  // units: a walker this near is jumped anyway
    static constexpr float kStompRange = 1.1f;  // units: a walker met standing is jumped
    static constexpr float kMaxWait = 8.0f;     // game seconds a wait hint may hold the player
    static constexpr float kMaxTiming = 6.0f;   // game seconds a hinted jump may be put off
    static constexpr float kPipeRetry = 0.5f;   // game seconds between presses of the pipe key
    static constexpr float kJumpReach = 4.5f;   // units to a lift's near edge a jump may cover
    static constexpr float kBackOff = 0.25f;    // game seconds of walking back for a run-up
    static constexpr float kPassTime = 1.2f;    // game seconds of running a wait must leave clear
    static constexpr float kLookAhead = 0.4f;   // game seconds of running checked for hazards
    static constexpr int kAimCells = 7;         // a next hint this near is where a jump lands
    // How far below an enemy's top the feet may have been a moment before meeting it, for the
    // meeting to count as coming down on it: the game sees a stomp before the boxes touch.
    static constexpr float kStompDepth = 0.02f;
    static constexpr float kSlowFrame = 0.04f;   // game seconds a jump may leave late
    static constexpr float kStompBounce = 0.6f;  // of the jump speed: the bounce off a stomp
    static constexpr float kFallOutY = -10;      // below it the player dies

    // Looks at the scene and sets this frame's controls; call once per frame, before the frame.
    void Step(engine::World& world);
    bool Done() const { return outcome_ != Outcome::Playing; }
    Outcome outcome() const { return outcome_; }
    // What happened, for the state dump: outcome, levels seen, frames, where it ended.
    nlohmann::json Report() const;

private:
    // Run: running right. Wait: standing until the way ahead is clear. Pipe: pressing the pipe
    // key. Aim: standing until a jump would land on the lift ahead. Time: standing until a
    // hinted jump meets no enemy in the air.
    enum class Mode { Run, Wait, Pipe, Aim, Time };
    struct Senses {
        engine::Vec2 feet;   // bottom centre of the body box
        engine::Vec2 front;  // the box's right edge at its feet
        float height = 0;    // of the body box
        int col = 0, row = 0;
        bool grounded = false, onPlatform = false;
    };

    void ReleaseTaps();
    void Hold(engine::Key key, bool down);
    void Tap(engine::Key key);
    void TapUi(engine::GameObject& control);
    // `lifted`: a finger of the bot came up this frame.
    bool StartPanel(bool lifted);
    void EnterMap(game::MapLoader& loader);
    // What is in play near `at` this frame: the boxes that hurt and the shells.
    void SeeScene(engine::Vec2 at);
    void Drive(game::CharacterController& player, game::MapLoader& loader);
    Senses Sense(game::CharacterController& player, game::MapLoader& loader);
    void FollowHint(const Senses& s);
    // The pipe hint of the pipe mouth the player stands on, when it stands beside the hint.
    const BotHint* PipeBeside(const Senses& s) const;
    void React(const Senses& s);
    void Jump(const char* why);
    void GiveGround(const Senses& s, const char* why);
    bool BackSafe(const Senses& s) const;
    bool Hit(float t) const;
    void Unstick(const Senses& s);
    void AimAtNextHint(const BotHint& from);
    bool WaitOver(const Senses& s);
    const game::ObjectMoveOnPath* TargetLift(const Senses& s) const;
    bool JumpLands(const Senses& s, const game::ObjectMoveOnPath& lift) const;
    bool EnemyIn(const Senses& s, const float* heights, int count, float length,
                 bool walkersOnly) const;
    bool WalkerBehind(const Senses& s) const;
    // `skipWalkers`: enemies walking on the ground do not count (they are jumped or stomped).
    bool JumpSafe(const Senses& s, bool skipWalkers) const;
    bool PlantShowsAhead(const Senses& s) const;
    // `late`, `lateRun`: seconds before the jump leaves the ground, before the run sets off.
    bool PathSafe(const Senses& s, bool jump, bool run, bool skipWalkers, float seconds,
                  float late = 0, float lateRun = 0) const;
    bool HopSafe(const Senses& s) const;
    bool LandsInGap(const Senses& s) const;
    // In the air: the rest of the fall with the run key held (`dir` 1), let go (0) or the
    // back key held (-1), and a short run on from where it lands, meets nothing that hurts.
    bool FallSafe(const Senses& s, int dir) const;
    // Which way to steer in the air: `wanted` when that fall is safe, else the first safe one,
    // else the one that keeps clear the longest.
    int SteerInAir(const Senses& s, int wanted) const;
    const engine::Bounds2* RestingShellBelow(const Senses& s);
    void TraceHazards(const Senses& s) const;
    bool WallAhead(const Senses& s) const;
    bool GapAhead(const Senses& s) const;
    void Finish(Outcome outcome, const std::string& why);

    Outcome outcome_ = Outcome::Playing;
    std::string startLevel_;
    std::string mapName_;
    std::vector<std::string> maps_;
    BotHints hints_;
    const BotHint* usedHint_ = nullptr;
    const BotHint* timedHint_ = nullptr;  // the jump hint Time mode waits on
    Mode mode_ = Mode::Run;
    double modeSince_ = 0;
    double lastPipePress_ = -1;
    long frames_ = 0;
    long lastJump_ = -100;
    game::CharacterController* player_ = nullptr;  // the player being driven this frame
    static constexpr float kNoTarget = -1e9f;
    float airTargetX_ = kNoTarget;     // where a jump should come down, when it has a target
    bool aimAtPipe_ = false;           // the jump is meant to come down on a pipe's mouth
    float originX_ = 0;                // the map origin's x
    const char* jumpWhy_ = "";         // what the last jump was for (the trace shows it)
    const char* backWhy_ = "";         // and what the player walks back from
    bool hintedJump_ = false;          // the last jump was one a hint asked for
    const char* holdStill_ = nullptr;  // why to stand this frame (an unsafe jump is put off)
    int col_ = 0, row_ = 0;            // the player's cell this frame
    float lastJumpX_ = 0;              // where the last jump from the ground was pressed
    double lastJumpTime_ = -10;
    double backOffUntil_ = -1;  // walking back for a run-up until then
    bool heldRight_ = false, heldLeft_ = false;
    std::vector<engine::Key> taps_;
    int pointer_ = 0;  // a scripted pointer pressed last frame, 0 for none
    engine::Vec2 pointerAt_;
    int nextPointer_ = 1000;
    engine::Vec2 lastPosition_;
    engine::Bounds2 shellBelow_;
    int shellSide_ = 0;  // the side of a still shell below that the fall is steered to
    std::vector<engine::Collider2D*> colliders_, hurting_;  // this frame's, see SeeScene
    std::vector<game::TurtleShield*> shells_;
    engine::Handle<game::ItemKey> key_;  // the castle's key, if the map has one
    std::vector<engine::Handle<game::ObjectMoveOnPath>> lifts_;
    std::string why_;
    static constexpr float kNever = 1e9f;
    mutable float hitAfter_ = kNever;  // seconds the last forecast kept clear of harm
    bool seenPlayer_ = false;          // the player has been in play on this map
    // MQ_BOT_TRACE in the environment prints what the bot sees and does, a line per frame.
    bool trace_ = std::getenv("MQ_BOT_TRACE") != nullptr;
};

}  // namespace bot
