#include "tools/bot/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/app/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/enemies/TurtleShield.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/items/ItemKey.h"
#include "game/level/MapLoader.h"
#include "game/physics/BaseObjectController.h"
#include "game/physics/ObjectMoveOnPath.h"
#include "game/player/CharacterController.h"
#include "tools/bot/Forecast.h"

namespace bot {

using engine::Input;
using engine::Key;
using engine::LayerMask;
using engine::Physics2D;
using engine::Vec2;

namespace {

constexpr float kCell = game::MapLoader::kCell;
constexpr float kFallOutY = -10;  // below it the player dies

bool Numbered(const std::string& level) {
    return level.find('_') != std::string::npos;
}

}  // namespace

void AutoplayBot::Step(engine::World& world) {
    ++frames_;
    ReleaseTaps();
    if (!startLevel_.empty() && game::GameData::world != startLevel_ &&
        Numbered(game::GameData::world))
        return Finish(Outcome::Finished, "saved level " + game::GameData::world);
    game::MapLoader* loader = game::MapLoader::Instance();
    if (world.activeScene().name() != "MainGame" || !loader) {
        Hold(Key::D, false);
        return;
    }
    if (startLevel_.empty()) startLevel_ = game::GameData::world;
    if (loader->width == 0) return;  // not built yet
    if (loader->GetMapName() != mapName_) EnterMap(*loader);
    if (StartPanel()) return;
    // However the player died (the frame of its death can pass unseen), a death panel says so.
    if (game::GUIManager* gui = game::GUIManager::Instance()) {
        for (engine::GameObject* panel : {gui->panelContinue, gui->panelGameOver})
            if (panel && panel->activeInHierarchy())
                return Finish(Outcome::Died, "the player died");
    }
    game::GamePlayController* play = game::GamePlayController::Instance();
    game::CharacterController* player = play ? play->characterController : nullptr;
    if (!player) return;
    const engine::Vec3 at = player->transform().position();
    // A fall out of the level ends in an inactive player; dying on contact shows isDie first.
    if (seenPlayer_ && (player->isDie || at.y < kFallOutY))
        return Finish(Outcome::Died, "the player died");
    if (!player->gameObject().activeInHierarchy()) return;
    if (key_ && key_->isActive) return Finish(Outcome::TookKey, "took the key");
    SeeScene({at.x, at.y});
    seenPlayer_ = true;
    lastPosition_ = Vec2{at.x, at.y};
    if (player->isAutoMove || !player->baseObjectController) {
        Hold(Key::D, false);
        return;
    }
    Drive(*player, *loader);
}

void AutoplayBot::EnterMap(game::MapLoader& loader) {
    mapName_ = loader.GetMapName();
    maps_.push_back(mapName_);
    seenPlayer_ = false;
    hints_ = BotHints::Load(engine::Platform::Asset("maps/" + mapName_ + ".hints.json"));
    usedHint_ = nullptr;
    mode_ = Mode::Run;
    // The key and the lifts are built with the map and stay; what hurts comes and goes.
    engine::World& world = engine::World::Current();
    key_ = world.FindObjectOfType<game::ItemKey>(true);
    std::vector<game::ObjectMoveOnPath*> lifts;
    world.FindObjectsOfType(lifts, true);
    lifts_.assign(lifts.begin(), lifts.end());
}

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

void AutoplayBot::Finish(Outcome outcome, const std::string& why) {
    outcome_ = outcome;
    why_ = why;
    Hold(Key::D, false);
    Hold(Key::A, false);
}

void AutoplayBot::ReleaseTaps() {
    for (Key key : taps_)
        Input::SimulateKey(key, false);
    taps_.clear();
    if (pointer_)
        Input::SimulatePointer(pointer_, pointerAt_.x, pointerAt_.y,
                               engine::PointerPhase::Released);
    pointer_ = 0;
}

void AutoplayBot::Hold(Key key, bool down) {
    bool& held = key == Key::D ? heldRight_ : heldLeft_;
    if (held == down) return;
    held = down;
    Input::SimulateKey(key, down);
}

void AutoplayBot::Tap(Key key) {
    Input::SimulateKey(key, true);
    taps_.push_back(key);
}

// A finger on the control's centre, lifted on the next frame, as the input script does it.
void AutoplayBot::TapUi(engine::GameObject& control) {
    auto* rect = control.GetComponent<engine::RectTransform>();
    auto* canvas = control.GetComponentInParent<engine::Canvas>();
    if (!rect || !canvas) return;
    const float scale = canvas->ScaleFactor(engine::Screen::width, engine::Screen::height);
    const Vec2 c = rect->rect().center();
    pointer_ = nextPointer_++;
    pointerAt_ = {c.x * scale, engine::Screen::height - c.y * scale};
    Input::SimulatePointer(pointer_, pointerAt_.x, pointerAt_.y, engine::PointerPhase::Pressed);
}

bool AutoplayBot::StartPanel() {
    game::GUIManager* gui = game::GUIManager::Instance();
    game::PanelStartWorld* panel = gui ? gui->panelStartWorld : nullptr;
    if (!panel || !panel->gameObject().activeInHierarchy()) return false;
    if (panel->buttonContinue) TapUi(panel->buttonContinue->gameObject());
    return true;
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
    s.col = static_cast<int>(std::floor((s.feet.x - origin.x) / kCell));
    s.row = static_cast<int>(std::floor((origin.y - (s.feet.y + 0.05f)) / kCell));
    const game::BaseObjectController* body = player.baseObjectController;
    s.grounded = body->isColidingBottom;
    s.onPlatform = static_cast<bool>(body->movingPlatform);
    return s;
}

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

// Jumps that leave the player standing where it was (pressed against a step it cannot leave
// from) are retried from a short run-up: a few steps back first.
void AutoplayBot::Unstick(const Senses& s) {
    if (!s.grounded || mode_ != Mode::Run || frames_ != lastJump_) return;
    if (std::fabs(s.feet.x - lastJumpX_) < 0.02f && engine::Time::time - lastJumpTime_ < 1)
        backOffUntil_ = engine::Time::time + kBackOff, backWhy_ = "run-up";
    lastJumpX_ = s.feet.x;
    lastJumpTime_ = engine::Time::time;
}

// Where the next hint is close by, that is where this jump is meant to come down.
void AutoplayBot::AimAtNextHint(const BotHint& from) {
    if (airTargetX_ != kNoTarget || lastJump_ != frames_) return;
    const BotHint* next = nullptr;
    for (const BotHint& h : hints_.hints())
        if (h.col > from.col && (!next || h.col < next->col)) next = &h;
    if (next && next->col - from.col <= kAimCells)
        airTargetX_ = originX_ + (next->col + 0.5f) * kCell;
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
            airTargetX_ = originX_ + (h.col + 0.5f) * kCell;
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

bool AutoplayBot::WaitOver(const Senses& s) {
    if (engine::Time::time - modeSince_ >= kMaxWait) return true;
    static constexpr float kCorridor[] = {0.1f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f};
    if (EnemyIn(s, kCorridor, 6, 3.0f, true)) return false;
    return PathSafe(s, false, true, false, kPassTime);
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

nlohmann::json AutoplayBot::Report() const {
    static const char* const names[] = {"playing", "finished", "took key", "died"};
    return {{"outcome", names[static_cast<int>(outcome_)]},
            {"why", why_},
            {"startLevel", startLevel_},
            {"maps", maps_},
            {"frames", frames_},
            {"lastPosition", {lastPosition_.x, lastPosition_.y}}};
}

}  // namespace bot
