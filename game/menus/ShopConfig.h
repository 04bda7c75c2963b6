#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/GameTypes.h"

namespace game {

// The shop's goods and prices (assets/config/shop.json): the consumable item rows in the order
// they are shown, and one entry per bullet type and per skin, indexed by its id. docs/tuning.md
// says why the prices are what they are.
struct ShopConfig {
    struct ItemRow {
        Item type = Item::NONE;
        int numberCoin = 0;   // price in coins; 0 for the free-coins row, which has no price
        int numberVideo = 1;  // videos for one grant
    };
    struct Entry {
        std::string name;
        int numberCoin = 0;
        int numberVideo = 0;      // 0: no video offer
        bool dailyLogin = false;  // a prize of the daily rewards: the row opens that panel
        std::string power;        // what the skin does beyond its look, shown on its row
    };

    std::vector<ItemRow> items;
    std::vector<Entry> bullets;
    std::vector<Entry> characters;

    // Read once per process. A missing or malformed file, or a bad entry, is logged once and
    // falls back to built-in values, so the shop always opens with every row.
    static const ShopConfig& Shared();
    static ShopConfig Load(const std::filesystem::path& path);
    // The built-in goods: what a player sees when the file cannot be read.
    static ShopConfig Fallback();
    // "LIVE" for Item::LIVE: the name a row's video reason ends in.
    static const char* ItemName(Item type);
};

}  // namespace game
