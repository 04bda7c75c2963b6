#pragma once

#include <string>
#include <vector>

#include "game/core/GameTypes.h"

namespace game {

// The in-memory copy of the progress that changes during play. Filled once by LoadData at
// start-up and written back only by the Save operations, so between saves these values are the
// truth and the store may lag behind them (coins picked up in a level are saved with the next
// SaveData or SaveCoin).
class GameData {
public:
    static inline int coin = 0;
    static inline int life = 0;
    static inline PlayerState playerState = PlayerState::NORMAL;
    static inline std::string world = "1_1";  // level identifier, "1_1" .. "8_4" or a hidden one
    // Videos per revive; empty until LoadData (a stored configuration always reads as at least
    // one element). Only remote configuration replaces it later.
    static inline std::vector<int> reviveConfig;

    // Logs "Load Data", reads the progress, marks a player past "1_1" as having played, works
    // out the daily reward (Context::GetLastTimeClaimed) and logs the revive count.
    static void LoadData();
    // coin, life, world and playerState, in that order.
    static void SaveData();
    static void SaveCoin();
    // A purchase: with at least `amount` coins, takes them and saves the rest at once; with
    // fewer, changes nothing and says so.
    static bool SpendCoin(int amount);
    static void SaveLife();
    static void SaveCoinAndLife();
    // Back to a new game in memory only (coin 0, life 5, NORMAL, "1_1"); nothing is written.
    static void ResetData();
    // Back to a new game in the store only (also the boost stocks); memory is left alone.
    static void ResetSaveData();
};

}  // namespace game
