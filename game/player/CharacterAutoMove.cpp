/*
 * Takes the player through the level end in three stages, chosen in Check by the tag of the
 * touched object and by the flags isAutoMove, isTouchEnd and isTouchFinish. Each stage sets the
 * flag that closes it and opens the next, so pole, foot and finish point count only in that order,
 * and the stay contacts that keep arriving do not repeat a stage. The last stage works out the
 * next level, stores it in GameData and Context and opens the bonus panel.
 */
#include "game/player/CharacterAutoMove.h"

#include <charconv>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/storage/Settings.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SoundController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/items/FinishPointController.h"
#include "game/level/MapLoader.h"
#include "game/level/PipeController.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"

namespace game {

namespace {

constexpr int kLevelsPerWorld = 4;
constexpr int kLastWorld = 8;

bool Whole(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    // Parsing "4a" succeeds after the 4, so the stop position must also be the end of the text. On
    // failure `out` may already hold a number and must not be used.
    return error == std::errc() && stop == end && !text.empty();
}

// The touched collider may sit on a child, hence the search through the parents. Callers skip
// their finish point step on null, and the rest of the stage still runs.
FinishPointController* FinishPointOf(engine::Collider2D& collider) {
    auto* finish = collider.gameObject().GetComponentInParent<FinishPointController>();
    if (!finish)
        engine::Log::Error("Level end: \"" + collider.gameObject().name() +
                           "\" belongs to no finish point");
    return finish;
}

}  // namespace

std::optional<std::string> CharacterAutoMove::NextLevel(const std::string& identifier) {
    const size_t bar = identifier.find('_');
    int w = 0, l = 0;
    if (bar == std::string::npos || !Whole(std::string_view(identifier).substr(0, bar), w) ||
        !Whole(std::string_view(identifier).substr(bar + 1), l))
        return std::nullopt;
    // "3_2" becomes "3_3"; "1_4" has no level left in its world and becomes "2_1".
    if (l < kLevelsPerWorld) return std::to_string(w) + "_" + std::to_string(l + 1);
    if (w < kLastWorld) return std::to_string(w + 1) + "_1";
    return std::to_string(w) + "_" + std::to_string(l);
}

void CharacterAutoMove::Awake() {
    if (!characterController)
        characterController = gameObject().GetComponentInParent<CharacterController>();
}

void CharacterAutoMove::OnTriggerEnter2D(engine::Collider2D& other) {
    Check(other);
}

void CharacterAutoMove::OnTriggerStay2D(engine::Collider2D& other) {
    Check(other);
}

void CharacterAutoMove::Check(engine::Collider2D& other) {
    // The stage methods use the controller and its body without checking them again, so they may
    // be called only from behind this test.
    if (!characterController || !characterController->baseObjectController) return;
    const engine::GameObject& object = other.gameObject();
    if (object.CompareTag("Pole") && !characterController->isAutoMove)
        TouchPole(other);
    else if (object.CompareTag("EndPole") && characterController->isAutoMove && !isTouchEnd)
        TouchEndPole(other);
    else if (object.CompareTag("FinishPoint") && isTouchEnd && !isTouchFinish)
        TouchFinish();
}

void CharacterAutoMove::TouchPole(engine::Collider2D& pole) {
    engine::Log::Error("Pole");
    characterController->isAutoMove = true;
    if (GamePlayController* play = GamePlayController::Instance()) play->WinLevel();
    characterController->Pole();
    BaseObjectController* body = characterController->baseObjectController;
    // Weak gravity from a standing start makes the slide down the pole slow; TouchEndPole sets the
    // gravity back to 1.
    body->gravityScale = 0.4f;
    body->SetVelocity({0, 0}, true);
    if (FinishPointController* finish = FinishPointOf(pole)) finish->Active();
}

void CharacterAutoMove::TouchEndPole(engine::Collider2D& foot) {
    engine::Log::Error("EndPole");
    characterController->EndPole();
    BaseObjectController* body = characterController->baseObjectController;
    body->gravityScale = 1;
    // The hop off the pole: 1 to the right and 2 upwards.
    body->SetVelocity({1, 2}, true);
    isTouchEnd = true;
    if (FinishPointController* finish = FinishPointOf(foot)) finish->HideBlock();
    if (SoundController* sound = SoundController::Instance())
        sound->PlaySound(sound->soundFinishWorld);
}

void CharacterAutoMove::TouchFinish() {
    engine::Log::Error("Finish");
    // Set before the level advances, since another contact would otherwise move on one more level
    // and count another win.
    isTouchFinish = true;
    BaseObjectController* body = characterController->baseObjectController;
    if (!body->isInitPhysics) body->InitPhysics();
    // Only the horizontal motion is stopped here; the vertical speed is left as it is.
    body->direction = 0;
    body->vectorRight.x = 0;
    body->vectorSpeed.x = 0;
    AdvanceLevel();
}

// A name that contains "_" is returned at once. Otherwise the pipes with isComeIn false are
// searched and the last one found decides; with no such pipe the name stays without "_", and
// NextLevel then rejects it. This path also writes to Context, although the method is const.
std::string CharacterAutoMove::FinishedIdentifier(const std::string& mapName) const {
    std::string name = PipeController::WithoutLevel(mapName);
    if (name.find('_') != std::string::npos) return name;
    // A hidden level goes on from the numbered level its exit pipe leads back to.
    std::vector<PipeController*> pipes;
    world().FindObjectsOfType(pipes);
    for (PipeController* pipe : pipes)
        if (!pipe->isComeIn) name = PipeController::WithoutLevel(pipe->level);
    Context::isOutPipe = false;
    Context::pipeString = mapName;
    return name;
}

void CharacterAutoMove::AdvanceLevel() {
    MapLoader* loader = MapLoader::Instance();
    // Without a loader the name is built from the stored world: "1_2" gives "level1_2".
    const std::string mapName = loader ? loader->GetMapName() : "level" + GameData::world;
    const std::optional<std::string> next = NextLevel(FinishedIdentifier(mapName));
    // Leaves before the world, the saved data and the win count are touched, and no bonus panel
    // opens.
    if (!next) {
        engine::Log::Error("Level end: the map " + mapName + " leads to no numbered level");
        return;
    }
    GameData::world = *next;
    GameData::SaveData();
    // Replaces what FinishedIdentifier wrote to Context for a hidden level, so it has to come
    // after that call.
    Context::isOutPipe = false;
    Context::pipeString = *next;
    DataManager::SetNumberWin(DataManager::NumberWin() + 1);
    if (GamePlayController* play = GamePlayController::Instance()) play->ShowPanelBonus();
    if (!engine::Settings::HasKey(SettingsKey::hasPlayGame))
        engine::Settings::SetInt(SettingsKey::hasPlayGame, 1);
}

}  // namespace game
