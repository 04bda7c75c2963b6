/*
 * Turns requests for single values into reads and writes of the settings store, with each default
 * supplied at the getter. Flags pass through one pair of helpers, per-item values build their key
 * from a prefix and an id, and the revive list is one string, parsed on read and joined on write.
 * No range is checked, and the live copy in GameData is not updated, so a coin or life count set
 * here is overwritten when GameData next saves its own.
 */
#include "game/core/DataManager.h"

#include <charconv>
#include <string>

#include "engine/storage/Settings.h"
#include "game/core/SettingsKeys.h"

using engine::Settings;

namespace game {

namespace {

// The default goes through the store call as 1 or 0, so a missing key and a stored one meet the
// same comparison; a stored 2 reads as false.
bool GetBool(std::string_view key, bool defaultValue) {
    return Settings::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetBool(std::string_view key, bool value) {
    Settings::SetInt(key, value ? 1 : 0);
}

// The id is written without padding, so "Weapon_" and 3 give "Weapon_3"; another form would no
// longer find ownership already saved.
std::string KeyWithId(std::string_view prefix, int id) {
    std::string key(prefix);
    key += std::to_string(id);
    return key;
}

// A decimal integer that fits an int, with an optional sign; anything else gives `fallback`.
int ParseIntOr(std::string_view part, int fallback) {
    // from_chars accepts a minus sign but no plus, so a leading plus is dropped by hand: "+7" is
    // parsed as "7".
    if (part.starts_with('+')) {
        part.remove_prefix(1);
        // Without this test "+-5" would lose its plus and parse as -5.
        if (part.starts_with('-')) return fallback;
    }
    int value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // An empty part or a number too large for int sets error, while "2x" yields 2 but stops before
    // the end. Both give the fallback, as does " 2", because from_chars skips no spaces.
    if (error != std::errc() || end != part.data() + part.size()) return fallback;
    return value;
}

}  // namespace

bool DataManager::IsSoundOn() {
    return GetBool(SettingsKey::Sound, true);
}
void DataManager::SetIsSoundOn(bool on) {
    SetBool(SettingsKey::Sound, on);
}
int DataManager::Coin() {
    return Settings::GetInt(SettingsKey::Coin, 0);
}
void DataManager::SetCoin(int value) {
    Settings::SetInt(SettingsKey::Coin, value);
}
// The default 5 matches the life count that GameData::ResetData and ResetSaveData use for a new
// game; keep them equal so a first start and a reset agree.
int DataManager::Life() {
    return Settings::GetInt(SettingsKey::Life, 5);
}
void DataManager::SetLife(int value) {
    Settings::SetInt(SettingsKey::Life, value);
}
int DataManager::NumberMushroom() {
    return Settings::GetInt(SettingsKey::Mushroom, 0);
}
void DataManager::SetNumberMushroom(int value) {
    Settings::SetInt(SettingsKey::Mushroom, value);
}
int DataManager::NumberBullet() {
    return Settings::GetInt(SettingsKey::NumberBullet, 0);
}
void DataManager::SetNumberBullet(int value) {
    Settings::SetInt(SettingsKey::NumberBullet, value);
}
std::string DataManager::World() {
    return Settings::GetString(SettingsKey::World, "1_1");
}
void DataManager::SetWorld(std::string_view value) {
    Settings::SetString(SettingsKey::World, value);
}
int DataManager::PlayerState() {
    return Settings::GetInt(SettingsKey::PlayerState, 0);
}
void DataManager::SetPlayerState(int value) {
    Settings::SetInt(SettingsKey::PlayerState, value);
}
int DataManager::CurrentWeapon() {
    return Settings::GetInt(SettingsKey::CurrentWeapon, 0);
}
void DataManager::SetCurrentWeapon(int value) {
    Settings::SetInt(SettingsKey::CurrentWeapon, value);
}
int DataManager::CurrentSkin() {
    return Settings::GetInt(SettingsKey::CurrentSkin, 0);
}
void DataManager::SetCurrentSkin(int value) {
    Settings::SetInt(SettingsKey::CurrentSkin, value);
}
std::vector<int> DataManager::ReviveConfig() {
    return ParseReviveConfig(Settings::GetString(SettingsKey::ReviveConfig, "1:1"));
}
// An empty vector does not survive the round trip: it is stored as "" and reads back as [1].
void DataManager::SetReviveConfig(const std::vector<int>& value) {
    Settings::SetString(SettingsKey::ReviveConfig, FormatReviveConfig(value));
}
bool DataManager::ShowRate() {
    return GetBool(SettingsKey::ShowRate, true);
}
void DataManager::SetShowRate(bool value) {
    SetBool(SettingsKey::ShowRate, value);
}
int DataManager::NumberWin() {
    return Settings::GetInt(SettingsKey::NumberWin, 0);
}
void DataManager::SetNumberWin(int value) {
    Settings::SetInt(SettingsKey::NumberWin, value);
}
// The text is neither split nor checked here. Its default lists the same thresholds as the initial
// Context::indexRate, so change both together.
std::string DataManager::RateIndex() {
    return Settings::GetString(SettingsKey::IndexRate, "3:5:7:9:12");
}
void DataManager::SetRateIndex(std::string_view value) {
    Settings::SetString(SettingsKey::IndexRate, value);
}
float DataManager::TimeShowAds() {
    return Settings::GetFloat(SettingsKey::TimeShowAds, 60.0f);
}
void DataManager::SetTimeShowAds(float value) {
    Settings::SetFloat(SettingsKey::TimeShowAds, value);
}
std::string DataManager::TimeLocalNoti() {
    return Settings::GetString(SettingsKey::TimeLocalNoti, "24:36:72:120");
}
void DataManager::SetTimeLocalNoti(std::string_view value) {
    Settings::SetString(SettingsKey::TimeLocalNoti, value);
}
int DataManager::TypeBoostAfterRevive() {
    return Settings::GetInt(SettingsKey::BoostAfterRevive, 0);
}
void DataManager::SetTypeBoostAfterRevive(int value) {
    Settings::SetInt(SettingsKey::BoostAfterRevive, value);
}
float DataManager::PercentBoostRevive() {
    return Settings::GetFloat(SettingsKey::PercentBoostRevive, 0.5f);
}
void DataManager::SetPercentBoostRevive(float value) {
    Settings::SetFloat(SettingsKey::PercentBoostRevive, value);
}
float DataManager::TimeBonusOpenAdInter() {
    return Settings::GetFloat(SettingsKey::TimeBonusOpenAdInter, -1.0f);
}
void DataManager::SetTimeBonusOpenAdInter(float value) {
    Settings::SetFloat(SettingsKey::TimeBonusOpenAdInter, value);
}
int DataManager::ShowFirstOpenAdInGamePlay() {
    return Settings::GetInt(SettingsKey::ShowFirstOpenAdInGamePlay, 0);
}
void DataManager::SetShowFirstOpenAdInGamePlay(int value) {
    Settings::SetInt(SettingsKey::ShowFirstOpenAdInGamePlay, value);
}

bool DataManager::HasWeapon(int id) {
    return id == 0 || GetBool(KeyWithId(SettingsKey::WeaponPrefix, id), false);
}
void DataManager::OwnWeapon(int id) {
    SetBool(KeyWithId(SettingsKey::WeaponPrefix, id), true);
}
bool DataManager::HasSkin(int id) {
    return id == 0 || GetBool(KeyWithId(SettingsKey::SkinPrefix, id), false);
}
void DataManager::OwnSkin(int id) {
    SetBool(KeyWithId(SettingsKey::SkinPrefix, id), true);
}
// The id is text, so KeyWithId does not fit; "Skin4" gives the key "NumberVideoSkin4".
int DataManager::GetNumberVideo(std::string_view id) {
    return Settings::GetInt(std::string(SettingsKey::NumberVideoPrefix) + std::string(id), 0);
}
void DataManager::SetNumberVideo(std::string_view id, int value) {
    Settings::SetInt(std::string(SettingsKey::NumberVideoPrefix) + std::string(id), value);
}

// Each pass takes the text before the first colon, then cuts it off together with that colon. The
// push comes before the end test, so the last part is kept and the result has at least one
// element: "2::x" gives [2, 1, 1].
std::vector<int> DataManager::ParseReviveConfig(std::string_view text) {
    std::vector<int> result;
    for (;;) {
        size_t colon = text.find(':');
        result.push_back(ParseIntOr(text.substr(0, colon), 1));
        if (colon == std::string_view::npos) break;
        text.remove_prefix(colon + 1);
    }
    return result;
}

std::string DataManager::FormatReviveConfig(const std::vector<int>& value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        // The separator goes in front of every element but the first, so [2, 3] gives "2:3"; a
        // trailing colon would read back as an extra 1.
        if (i > 0) text += ':';
        text += std::to_string(value[i]);
    }
    return text;
}

}  // namespace game
