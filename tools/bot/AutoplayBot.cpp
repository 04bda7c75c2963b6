#include "tools/bot/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/level/MapLoader.h"
#include "game/physics/BaseObjectController.h"
#include "game/physics/ObjectMoveOnPath.h"
#include "game/player/CharacterController.h"
#include "game/templates/GameLayers.h"

namespace bot {

using engine::Input;
using engine::Key;
using engine::LayerMask;
using engine::Physics2D;
using engine::Vec2;
using game::GameLayers;

namespace {

constexpr float kCell = game::MapLoader::kCell;
constexpr int kKeyId = 62;        // the key's id on the map's item layer
constexpr float kFallOutY = -10;  // below it the player dies

LayerMask Solid() {
    return LayerMask{}.Add(GameLayers::Ground).Add(GameLayers::Block).Add(GameLayers::Platform);
}

LayerMask Hazards() {
    return LayerMask{}.Add(GameLayers::Monster).Add(GameLayers::EnemyBullet);
}

bool Numbered(const std::string& level) {
    return level.find('_') != std::string::npos;
}

// A lift's floor, stepped forward in time the way the lift moves itself (pause, ride, pause,
// ride back), so a jump can be tried out before it is made.
struct LiftForecast {
    explicit LiftForecast(const game::ObjectMoveOnPath& lift, const engine::Bounds2& box)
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
    void Step(float dt) {
        if (!active) return;
        if (timeOut > 0) {
            timeOut -= dt;
        } else if (timeOutMove > 0) {
            timeOutMove -= dt;
            top += speed * static_cast<float>(direction) * dt;
        } else {
            timeOut = direction == 1 ? delayEnd : delayStart;
            timeOutMove = timeMove;
            direction = -direction;
        }
    }
    bool active;
    int direction;
    float timeOut, timeOutMove, timeMove, delayStart, delayEnd, speed, top, left, right;
};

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
    game::GamePlayController* play = game::GamePlayController::Instance();
    game::CharacterController* player = play ? play->characterController : nullptr;
    if (!player) return;
    const engine::Vec3 at = player->transform().position();
    // A fall out of the level ends in an inactive player; dying on contact shows isDie first.
    if (seenPlayer_ && (player->isDie || at.y < kFallOutY))
        return Finish(Outcome::Died, "the player died");
    if (!player->gameObject().activeInHierarchy()) return;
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
    keyCol_ = -1;
    const game::MapData& data = loader.mapData();
    const auto& items = data.cells[game::MapData::Item];
    for (size_t i = 0; data.hasLayer[game::MapData::Item] && i < items.size(); ++i)
        if (items[i] == kKeyId) keyCol_ = static_cast<int>(i % data.width);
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
    if (keyCol_ >= 0 && s.col >= keyCol_ - 1)
        return Finish(Outcome::ReachedKey, "reached the key at column " + std::to_string(keyCol_));
    FollowHint(s);
    const double now = engine::Time::time;
    if (mode_ == Mode::Wait && WaitOver(s)) mode_ = Mode::Run;
    if (mode_ == Mode::Aim) {
        const game::ObjectMoveOnPath* lift = TargetLift(s);
        if (!lift || JumpLands(s, *lift) || now - modeSince_ > kMaxWait) {
            mode_ = Mode::Run;
            Jump();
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
    if (s.grounded && frames_ - lastJump_ > 2) airTargetX_ = kNoTarget;
    // Over the lift or pipe the jump was aimed at, the run key is let go to come down on it.
    const bool over = !s.grounded && airTargetX_ != kNoTarget && s.feet.x >= airTargetX_;
    const bool back = now < backOffUntil_;
    Hold(Key::A, back);
    Hold(Key::D, mode_ == Mode::Run && !over && !back);
    if (trace_)
        std::fprintf(stderr, "bot %ld t=%.2f x=%.2f y=%.2f cell=%d,%d ground=%d mode=%d jump=%d\n",
                     frames_, engine::Time::time, s.feet.x, s.feet.y, s.col, s.row, s.grounded,
                     static_cast<int>(mode_), lastJump_ == frames_);
}

void AutoplayBot::FollowHint(const Senses& s) {
    // A lift carries the player up and down through the rows of its hint.
    const BotHint* hint = hints_.At(s.col, s.row, s.onPlatform ? 6 : 2);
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
            if (TargetLift(s))
                mode_ = Mode::Aim;  // for a moment when the lift will be under the landing
            else
                Jump();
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

// Jumps that leave the player standing where it was (pressed against a step it cannot leave
// from) are retried from a short run-up: a few steps back first.
void AutoplayBot::Unstick(const Senses& s) {
    if (!s.grounded || mode_ != Mode::Run || frames_ != lastJump_) return;
    if (std::fabs(s.feet.x - lastJumpX_) < 0.02f && engine::Time::time - lastJumpTime_ < 1)
        backOffUntil_ = engine::Time::time + kBackOff;
    lastJumpX_ = s.feet.x;
    lastJumpTime_ = engine::Time::time;
}

void AutoplayBot::Jump() {
    if (frames_ - lastJump_ < 3) return;
    lastJump_ = frames_;
    Tap(Key::Space);
    airTargetX_ = kNoTarget;
    // A jump towards a pipe the bot is to take comes down on the pipe's mouth.
    for (const BotHint& h : hints_.hints())
        if (h.kind == BotHint::Kind::Pipe && h.col > col_ && h.col <= col_ + 5 &&
            std::abs(h.row - row_) <= 4)
            airTargetX_ = originX_ + (h.col + 0.5f) * kCell;
}

void AutoplayBot::React(const Senses& s) {
    if (!s.grounded || mode_ == Mode::Pipe) return;
    static constexpr float kLow[] = {0.1f, 0.4f};
    if (EnemyIn(s, kLow, 2, kEnemyRange)) return Jump();
    if (mode_ != Mode::Run) return;
    // A pipe mouth ahead is walked into, not jumped.
    if (WallAhead(s) && !hints_.Ahead(BotHint::Kind::Pipe, s.col, s.row, 2, 1)) return Jump();
    if (GapAhead(s) && !s.onPlatform) Jump();
}

// The nearest lift ahead that a running jump can reach, other than the one the player is on.
const game::ObjectMoveOnPath* AutoplayBot::TargetLift(const Senses& s) const {
    std::vector<game::ObjectMoveOnPath*> lifts;
    engine::World::Current().FindObjectsOfType(lifts);
    const game::ObjectMoveOnPath* best = nullptr;
    float bestGap = 0;
    for (game::ObjectMoveOnPath* lift : lifts) {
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
// true when the player would come down onto the lift's floor.
bool AutoplayBot::JumpLands(const Senses& s, const game::ObjectMoveOnPath& lift) const {
    auto* box = lift.GetComponent<engine::BoxCollider2D>();
    if (!box) return false;
    LiftForecast floor(lift, box->bounds());
    const game::BaseObjectController& body = *player_->baseObjectController;
    const float half = s.front.x - s.feet.x, g = body.gravity * body.gravityScale;
    // In the air the run key is let go over the lift's middle (see Drive).
    const float middle = (floor.left + floor.right) * 0.5f;
    float x = s.feet.x, y = s.feet.y, vy = body.jumpSpeed;
    constexpr float dt = 0.01f, margin = 0.1f;
    for (float t = 0; t < 2.5f; t += dt) {
        const float before = y - floor.top;
        vy += g * dt;
        y += vy * dt;
        x = std::min(x + body.speed * dt, std::max(middle, s.feet.x));
        floor.Step(dt);
        const bool over = x + half - margin > floor.left && x - half + margin < floor.right;
        if (vy < 0 && before >= 0 && y <= floor.top) return over;
        if (y < floor.top - 3) return false;
    }
    return false;
}

bool AutoplayBot::WaitOver(const Senses& s) {
    if (engine::Time::time - modeSince_ >= kMaxWait) return true;
    static constexpr float kCorridor[] = {0.1f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f};
    return !EnemyIn(s, kCorridor, 6, 3.0f);
}

// Something that hurts lies ahead at one of the heights above the feet, nearer than any solid.
bool AutoplayBot::EnemyIn(const Senses& s, const float* heights, int count, float length) const {
    for (int i = 0; i < count; ++i) {
        const Vec2 origin{s.front.x - 0.05f, s.front.y + heights[i]};
        engine::RaycastHit2D hazard = Physics2D::Raycast(origin, {1, 0}, length, Hazards());
        if (!hazard || !hazard.collider->enabled()) continue;
        engine::RaycastHit2D solid = Physics2D::Raycast(origin, {1, 0}, length, Solid());
        if (!solid || hazard.distance < solid.distance) return true;
    }
    return false;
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
    static const char* const names[] = {"playing", "finished", "reached key", "died"};
    return {{"outcome", names[static_cast<int>(outcome_)]},
            {"why", why_},
            {"startLevel", startLevel_},
            {"maps", maps_},
            {"frames", frames_},
            {"lastPosition", {lastPosition_.x, lastPosition_.y}}};
}

}  // namespace bot
