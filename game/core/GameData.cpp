#include "game/core/GameData.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/SettingsKeys.h"

namespace game {

namespace {

// A saved power state the game does not know (a damaged or edited store) starts the player
// small instead of handing the player code a state it has no tables for.
PlayerState KnownPlayerState(int stored) {
    if (stored >= static_cast<int>(PlayerState::NORMAL) &&
        stored <= static_cast<int>(PlayerState::SPECIAL))
        return static_cast<PlayerState>(stored);
    engine::Log::Warning("Saved PlayerState " + std::to_string(stored) +
                         " is unknown; starting as NORMAL");
    return PlayerState::NORMAL;
}

}  // namespace

void GameData::LoadData() {
    engine::Log::Error("Load Data");
    coin = DataManager::Coin();
    life = DataManager::Life();
    playerState = KnownPlayerState(DataManager::PlayerState());
    world = DataManager::World();
    reviveConfig = DataManager::ReviveConfig();
    if (engine::Settings::GetInt(SettingsKey::hasPlayGame, 0) == 0 && world != "1_1")
        engine::Settings::SetInt(SettingsKey::hasPlayGame, 1);
    Context::GetLastTimeClaimed();
    engine::Log::Error(std::to_string(reviveConfig.size()));
}

// Each save is one transaction: a kill between its values would bank a level's coins without
// moving the saved level on, and replaying the level would pay them again.
void GameData::SaveData() {
    engine::Settings::SetAll({{SettingsKey::Coin, coin},
                              {SettingsKey::Life, life},
                              {SettingsKey::World, world},
                              {SettingsKey::PlayerState, static_cast<int>(playerState)}});
}

void GameData::SaveCoin() {
    DataManager::SetCoin(coin);
}

bool GameData::SpendCoin(int amount) {
    if (coin < amount) return false;
    coin -= amount;
    SaveCoin();
    return true;
}

void GameData::SaveLife() {
    DataManager::SetLife(life);
}

void GameData::SaveCoinAndLife() {
    engine::Settings::SetAll({{SettingsKey::Coin, coin}, {SettingsKey::Life, life}});
}

void GameData::ResetData() {
    coin = 0;
    life = 5;
    playerState = PlayerState::NORMAL;
    world = "1_1";
}

void GameData::ResetSaveData() {
    engine::Settings::SetAll({{SettingsKey::Coin, 0},
                              {SettingsKey::Life, 5},
                              {SettingsKey::World, std::string("1_1")},
                              {SettingsKey::PlayerState, static_cast<int>(PlayerState::NORMAL)},
                              {SettingsKey::Mushroom, 0},
                              {SettingsKey::NumberBullet, 0}});
}

}  // namespace game
