// The run: how it starts on a map, the bot's hands on the controls, and how it ends.
#include "tools/bot/AutoplayBot.h"

#include <string>
#include <vector>

#include "engine/app/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelBoostItem.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/gameplay/PanelVideoGift.h"
#include "game/items/ItemKey.h"
#include "game/level/MapLoader.h"
#include "game/physics/ObjectMoveOnPath.h"
#include "game/player/CharacterController.h"

namespace bot {

using engine::Input;
using engine::Key;
using engine::Vec2;

namespace {

bool Numbered(const std::string& level) {
    return level.find('_') != std::string::npos;
}

}  // namespace

void AutoplayBot::Step(engine::World& world) {
    ++frames_;
    const bool lifted = pointer_ != 0;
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
    if (StartPanel(lifted)) return;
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

bool AutoplayBot::StartPanel(bool lifted) {
    game::GUIManager* gui = game::GUIManager::Instance();
    if (!gui) return false;
    const bool daily = gui->panelDailyLogin && gui->panelDailyLogin->activeInHierarchy();
    const bool boost = gui->panelBoostItem && gui->panelBoostItem->gameObject().activeInHierarchy();
    const bool start =
        gui->panelStartWorld && gui->panelStartWorld->gameObject().activeInHierarchy();
    const bool gift = gui->panelVideoGift && gui->panelVideoGift->gameObject().activeInHierarchy();
    // A finger lifted this frame taps only when the interface handles it, after the bot: a new
    // press now would land on whatever that tap opens (the boost panel's coin button, say).
    if (lifted && (daily || boost || start || gift)) return true;
    // The bot never taps a gift box, but someone watching it play may: it waits for the reward
    // and closes the panel, so play goes on.
    if (gift) {
        engine::Button* close = gui->panelVideoGift->buttonClose;
        if (close && close->gameObject().activeInHierarchy()) TapUi(close->gameObject());
        return true;
    }
    // The daily rewards may open over the start panel once: the bot leaves them for the player.
    if (daily) {
        engine::Transform* card = gui->panelDailyLogin->transform().Find("Card");
        engine::Transform* close = card ? card->Find("ButtonCloseDailyLogin") : nullptr;
        if (close) TapUi(close->gameObject());
        return true;
    }
    // Past the first level the boosts come before play; the bot starts without any.
    if (boost) {
        if (gui->panelBoostItem->buttonStart) TapUi(gui->panelBoostItem->buttonStart->gameObject());
        return true;
    }
    game::PanelStartWorld* panel = gui->panelStartWorld;
    if (!panel || !panel->gameObject().activeInHierarchy()) return false;
    if (panel->buttonContinue) TapUi(panel->buttonContinue->gameObject());
    return true;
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
