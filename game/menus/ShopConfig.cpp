/*
 * Turns the shop's JSON into item rows and per-id entries laid over built-in values. Load starts
 * from Fallback, the readers overwrite what they can use, and one shared flag ends in a single log
 * line however many entries are wrong. Shared keeps the first result, so a later change to the
 * file is not seen by a running process.
 */
#include "game/menus/ShopConfig.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// Lengths of the two id-indexed lists; entries the file has beyond them are ignored.
constexpr int kBulletCount = 6, kSkinCount = 6;

Item ItemFromName(const std::string& name) {
    // Compares with ItemName, so both directions share one spelling. The match is exact: "live"
    // gives NONE.
    for (Item type : {Item::COIN, Item::MUSHROOM, Item::BULLET, Item::LIVE, Item::SHIELD})
        if (name == ShopConfig::ItemName(type)) return type;
    return Item::NONE;
}

// A count of coins or videos: a whole number from 0 up, else the fallback's value.
int Count(const nlohmann::json& entry, const char* key, int fallback, bool& bad) {
    auto it = entry.find(key);
    // A missing key is not an error, unlike a value of the wrong kind or range.
    if (it == entry.end()) return fallback;
    // Tested as long long before narrowing, so 5000000000 is refused rather than cut down to fit
    // an int.
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 1000000) {
        bad = true;
        return fallback;
    }
    return it->get<int>();
}

void ReadEntries(const nlohmann::json& doc, const char* key, std::vector<ShopConfig::Entry>& out,
                 bool& bad) {
    auto list = doc.find(key);
    if (list == doc.end() || !list->is_array()) {
        bad = true;
        return;
    }
    // The file may tune fewer entries than there are ids; the rest keep their fallback.
    for (size_t i = 0; i < list->size() && i < out.size(); ++i) {
        const nlohmann::json& e = (*list)[i];
        if (!e.is_object()) {
            bad = true;
            continue;
        }
        // A reference to the built-in entry, so fields left out keep their values: for id 1,
        // {"numberCoin": 300} changes the price and leaves 3 videos.
        ShopConfig::Entry& entry = out[i];
        if (auto n = e.find("name"); n != e.end() && n->is_string()) entry.name = *n;
        entry.numberCoin = Count(e, "numberCoin", entry.numberCoin, bad);
        entry.numberVideo = Count(e, "numberVideo", entry.numberVideo, bad);
        if (auto d = e.find("dailyLogin"); d != e.end() && d->is_boolean()) entry.dailyLogin = *d;
        if (auto p = e.find("power"); p != e.end() && p->is_string()) entry.power = *p;
    }
}

void ReadItems(const nlohmann::json& doc, std::vector<ShopConfig::ItemRow>& out, bool& bad) {
    auto list = doc.find("items");
    if (list == doc.end() || !list->is_array()) {
        bad = true;
        return;
    }
    // Collected apart because the file's items replace the built-in list whole and set the order
    // shown. If no row is usable, the built-in list stays.
    std::vector<ShopConfig::ItemRow> rows;
    for (const nlohmann::json& e : *list) {
        Item type = e.is_object() && e.contains("type") && e["type"].is_string()
                        ? ItemFromName(e["type"].get<std::string>())
                        : Item::NONE;
        if (type == Item::NONE || type == Item::SHIELD) {  // the shop has no shield row
            bad = true;
            continue;
        }
        ShopConfig::ItemRow row{type, 0, 1};
        row.numberCoin = Count(e, "numberCoin", 0, bad);
        // A grant takes at least one video, so a 0 in the file becomes 1.
        row.numberVideo = std::max(1, Count(e, "numberVideo", 1, bad));
        rows.push_back(row);
    }
    if (!rows.empty()) out = std::move(rows);
}

}  // namespace

const char* ShopConfig::ItemName(Item type) {
    // There is no default label, so a compiler that checks switches can point out an item type
    // added later.
    switch (type) {
        case Item::NONE:
            return "NONE";
        case Item::COIN:
            return "COIN";
        case Item::MUSHROOM:
            return "MUSHROOM";
        case Item::BULLET:
            return "BULLET";
        case Item::LIVE:
            return "LIVE";
        case Item::SHIELD:
            return "SHIELD";
    }
    return "NONE";
}

ShopConfig ShopConfig::Fallback() {
    ShopConfig config;
    config.items = {
        {Item::LIVE, 250, 2}, {Item::MUSHROOM, 150, 1}, {Item::BULLET, 200, 2}, {Item::COIN, 0, 1}};
    config.bullets.resize(kBulletCount);
    config.characters.resize(kSkinCount);
    // Starts at 1, so entry 0 keeps a new Entry's zeros: no price and no video offer.
    for (int i = 1; i < kBulletCount; ++i)
        config.bullets[i] = {"", 600, 3, false, ""};
    for (int i = 1; i < kSkinCount; ++i)
        config.characters[i] = {"", 600, 3, false, ""};
    return config;
}

ShopConfig ShopConfig::Load(const std::filesystem::path& path) {
    ShopConfig config = Fallback();
    std::ifstream in(path);
    // Exceptions are switched off, so malformed text gives a discarded value for the test below
    // instead of a throw.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!in || doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("Shop: cannot read " + path.string() + "; built-in prices used");
        return config;
    }
    bool bad = false;
    ReadItems(doc, config.items, bad);
    ReadEntries(doc, "bullets", config.bullets, bad);
    ReadEntries(doc, "characters", config.characters, bad);
    // Bullet 0 and skin 0 are everyone's from the start and are never sold.
    config.bullets[0].numberCoin = config.characters[0].numberCoin = 0;
    if (bad)
        engine::Log::Error("Shop: " + path.string() +
                           " has entries that are not valid; those keep built-in values");
    return config;
}

const ShopConfig& ShopConfig::Shared() {
    static const ShopConfig config = Load(engine::Platform::Asset("config/shop.json"));
    return config;
}

}  // namespace game
