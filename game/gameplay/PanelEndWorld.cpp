#include "game/gameplay/PanelEndWorld.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/core/SoundController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/MapLoader.h"
#include "game/services/FBAnalytics.h"
#include "game/services/LoadingSceneManager.h"
#include "game/services/MaxAdController.h"

namespace game {

int PanelEndWorld::WorldOfMap(const std::string& name) {
    std::string_view rest = name;
    if (rest.starts_with("level")) rest.remove_prefix(5);
    rest = rest.substr(0, rest.find('_'));
    int number = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc() || end != rest.data() + rest.size()) return 0;
    return number;
}

void PanelEndWorld::Awake() {
    if (buttonOk) {
        buttonOk->onClick.Add([this] { OnClickOK(); });
        buttonOk->gameObject().SetActive(false);
    }
}

void PanelEndWorld::Start() {
    MapLoader* loader = MapLoader::Instance();
    mapName = loader ? loader->GetMapName() : "level" + GameData::world;
    world = WorldOfMap(mapName);
    if (world <= 0) {
        // A key on a map that names no world: go by the saved level instead.
        world = std::max(1, WorldOfMap(GameData::world));
        engine::Log::Error("World end on map " + mapName + ": no world number, taking " +
                           std::to_string(world));
    }
    // No world lies beyond the last; a bigger number ends the game too.
    isEndGame = world >= kLastWorld;
    message = isEndGame ? messgaeEndGame : messageEndWorld;
    index = 0;
    isFinish = false;
    if (textMessage) textMessage->text.clear();
    if (buttonOk) buttonOk->gameObject().SetActive(false);
    timeOut = speedText;
}

void PanelEndWorld::Update() {
    if (isFinish) return;
    // The frame that brings the wait to its end also types, and a wait that rounds to a hair
    // above zero counts as over, so the message takes its length times speedText at any frame
    // rate instead of one extra frame per character.
    if (timeOut > 0) timeOut -= engine::Time::deltaTime;
    if (timeOut > kTimeTolerance) return;
    TypeNext();
}

void PanelEndWorld::TypeNext() {
    if (index < static_cast<int>(message.size())) {
        // The overshoot of this frame counts toward the next character.
        timeOut += speedText;
        index += 1;
        if (textMessage) textMessage->text = message.substr(0, index);
        SoundController* sound = SoundController::Instance();
        sound->PlaySound(sound->soundType);
    }
    if (index >= static_cast<int>(message.size())) {
        isFinish = true;
        if (buttonOk) buttonOk->gameObject().SetActive(true);
    }
}

void PanelEndWorld::OnClickOK() {
    if (isEndGame) {
        // The level stays where it is, but the coins and lives picked up in the last castle are
        // banked: nothing else saves them on the way back to the menu.
        GameData::SaveData();
        MaxAdController::Instance()->ShowInterstitial({});
        engine::Time::timeScale = 1;
        LoadingSceneManager::LoadScene("MainMenu");
        FBAnalytics::LogCompleteGame();
        return;
    }
    world += 1;
    GameData::world = std::to_string(world) + "_1";
    GameData::SaveData();
    DataManager::SetNumberWin(DataManager::NumberWin() + 1);
    gameObject().SetActive(false);
    if (GamePlayController* play = GamePlayController::Instance()) play->ShowPanelBonus();
}

}  // namespace game
