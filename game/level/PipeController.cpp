/*
 * Sets up a pipe from its map object and runs the scripted trip of a player who enters it. SetData
 * has to come first, because it fills in the kind, direction and target that ComeIn relies on.
 * ComeIn checks the target and takes over the character, Update then slides the player from
 * startPos to endPos, and EndTravel saves the target as the new world and leaves through a scene
 * load or the bonus panel. The map change is passed on through statics of Context and GameData.
 */
#include "game/level/PipeController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"
#include "game/services/LoadingSceneManager.h"

namespace game {

using engine::Vec3;
namespace dom = simdjson::dom;

namespace {

constexpr float kPixelsPerUnit = 100;

// The whole part of a size written as a number or as a string holding one; 0 otherwise, and 0
// for a size no int holds (the map loader refuses such a pipe before it gets here).
int WholePixels(dom::object object, std::string_view key) {
    dom::element value;
    if (object.at_key(key).get(value)) return 0;
    double pixels = 0;
    switch (value.type()) {
        case dom::element_type::INT64:
            pixels = static_cast<double>(int64_t(value));
            break;
        case dom::element_type::UINT64:
            pixels = static_cast<double>(uint64_t(value));
            break;
        case dom::element_type::DOUBLE:
            pixels = double(value);
            break;
        case dom::element_type::STRING: {
            std::string_view text(value);
            // from_chars skips no leading blanks and stops at the first character that does not
            // fit, so "56px" gives 56 while " 56" gives 0.
            if (std::from_chars(text.data(), text.data() + text.size(), pixels).ec != std::errc())
                pixels = 0;
            break;
        }
        default:
            return 0;
    }
    constexpr double kLimit = std::numeric_limits<int>::max();
    // Casting a double that int cannot hold is undefined behaviour, so the range is tested first:
    // 2147483647.5 still passes and truncates to 2147483647, while 2147483648 gives 0.
    if (!std::isfinite(pixels) || pixels >= kLimit + 1.0 || pixels <= -kLimit - 1.0) return 0;
    return static_cast<int>(pixels);
}

std::string StringField(dom::object object, std::string_view key) {
    std::string_view text;
    if (object.at_key(key).get_string().get(text)) return {};
    return std::string(text);
}

std::string RemoveAll(std::string text, std::string_view what) {
    // The search restarts at the beginning after each cut, so a match formed by the joined ends
    // goes too. `what` must not be empty, or the loop would never end.
    for (size_t at; (at = text.find(what)) != std::string::npos;)
        text.erase(at, what.size());
    return text;
}

bool HasUnderscore(const std::string& text) {
    return text.find('_') != std::string::npos;
}

}  // namespace

std::string PipeController::WithoutLevel(std::string text) {
    return RemoveAll(std::move(text), "level");
}

void PipeController::SetData(dom::object object) {
    height = static_cast<float>(WholePixels(object, "height")) / kPixelsPerUnit;
    width = static_cast<float>(WholePixels(object, "width")) / kPixelsPerUnit;
    dom::array properties;
    if (object.at_key("properties").get_array().get(properties)) return;
    std::string value;
    for (dom::element entry : properties) {
        dom::object property;
        name.clear();
        if (!entry.get_object().get(property)) {
            name = StringField(property, "name");
            if (name == "Level") value = StringField(property, "value");
        }
        isHorizontal = name == "Ngang";
    }
    // The prefix decides the kind of pipe: "toi_level1_2" makes an entry pipe to "level1_2",
    // "ra_level1_1" an exit pipe for players from "level1_1". Without a "Level" property the value
    // is empty, which gives an exit pipe with an empty level.
    if (value.find("toi_") != std::string::npos) {
        isComeIn = true;
        level = RemoveAll(value, "toi_");
        if (arrow) {
            arrow->gameObject().SetActive(true);
            arrow->SetLocalEulerAngles({0, 0, isHorizontal ? 90.0f : 0.0f});
        }
    } else {
        isComeIn = false;
        level = RemoveAll(value, "ra_");
    }
    if (box) box->SetSize({width, height});
    isMoveCharacter = false;
}

bool PipeController::TargetExists() const {
    // With no loader or no catalogue to ask, a target counts as existing when it has a name.
    MapLoader* loader = MapLoader::Instance();
    if (!loader || !loader->mapAssetManager) return !level.empty();
    return loader->mapAssetManager->LoadMap(level) != nullptr;
}

void PipeController::ComeIn(CharacterController* character) {
    if (!isComeIn || !character || isMoveCharacter) return;
    // A player already under scripted movement (on the pole, in another pipe) stays there.
    if (character->isAutoMove) return;
    // Saving a target that cannot be built would leave every later start without a level.
    if (!TargetExists()) {
        engine::Log::Error("Pipe to \"" + level + "\": no such map; the pipe stays closed");
        return;
    }
    // With the pipe at (12, 3, 0), a horizontal trip runs from (12, 2.82, 10) to (13.5, 2.82, 10),
    // a vertical one from (12, 3, 10) to (12, 1, 10). The larger z puts the player further back,
    // since within one sorting order larger z is drawn first.
    const Vec3 at = transform().position();
    startPos = isHorizontal ? at + Vec3{0, -0.18f, 10} : at + Vec3{0, 0, 10};
    endPos = startPos + (isHorizontal ? Vec3{1.5f, 0, 0} : Vec3{0, -2, 0});
    character->isSaving = true;
    character->isAutoMove = true;
    if (BaseObjectController* body = character->baseObjectController) {
        body->IgnorePhysics();
        body->gravityScale = 0;
        // The travel places the player itself; a run left in the body would push it on.
        body->vectorSpeed = Vec3{};
    }
    // From here on Update moves the player, and further ComeIn calls are ignored until EndTravel
    // clears the flag.
    isMoveCharacter = true;
    timeMove = 0;
    player = &character->transform();
    Context::pipeString = level;
    Context::isOutPipe = true;
}

void PipeController::Update() {
    if (!isMoveCharacter || !player) return;
    if (timeMove < timeMovePipe) {
        timeMove += engine::Time::deltaTime;
        // Capped at 1 so that a long last frame cannot carry the player past endPos: 1.6 s of 1.5
        // s still gives 1.
        const float t = std::min(timeMove / timeMovePipe, 1.0f);
        player->SetPosition(startPos + (endPos - startPos) * t);
    }
    // Tested after the step, so the trip ends in the frame that uses up its time. With
    // timeMovePipe at 0 the block above is skipped, nothing is divided by zero, and the trip ends
    // at once.
    if (timeMove >= timeMovePipe) EndTravel();
}

void PipeController::EndTravel() {
    isMoveCharacter = false;
    player->SetPosition(endPos);
    MapLoader* loader = MapLoader::Instance();
    const std::string current = loader ? loader->GetMapName() : std::string();
    // Context and GameData must be complete before a scene load is requested below. pipeString now
    // changes from the target to the map being left, the name an exit pipe keeps in its level.
    Context::isOutPipe = true;
    Context::pipeString = current;
    GameData::world = WithoutLevel(level);
    GameData::SaveData();
    // Going from "level1_1" to "level1_2" passes this test and counts as a win; if either name has
    // no underscore, the scene loads directly. That includes the empty name used when there is no
    // loader.
    if (!HasUnderscore(level) || !HasUnderscore(current)) {
        LoadingSceneManager::LoadScene("MainGame");
        return;
    }
    // A warp between two numbered levels counts as finishing this one.
    DataManager::SetNumberWin(DataManager::NumberWin() + 1);
    if (GamePlayController* play = GamePlayController::Instance())
        play->ShowPanelBonus();
    else
        LoadingSceneManager::LoadScene("MainGame");
}

}  // namespace game
