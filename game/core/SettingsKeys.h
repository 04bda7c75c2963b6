#pragma once

#include <string_view>

// Every key the game keeps in the settings store. Progress and cached configuration go through
// DataManager and GameData; the few keys read and written directly by screens are here too, so
// a key's text is spelt in exactly one place. No key is ever deleted.
namespace game::SettingsKey {

inline constexpr std::string_view Sound = "Sound";  // bool, 1
inline constexpr std::string_view Coin = "Coin";    // int, 0
inline constexpr std::string_view Life = "Life";    // int, 5
inline constexpr std::string_view Mushroom = "Mushroom";
inline constexpr std::string_view NumberBullet = "NumberBullet";
inline constexpr std::string_view World = "World";  // string, "1_1"
inline constexpr std::string_view PlayerState = "PlayerState";
inline constexpr std::string_view WeaponPrefix = "Weapon_";  // + id in decimal, bool
inline constexpr std::string_view CurrentWeapon = "CurrentWeapon";
inline constexpr std::string_view SkinPrefix = "Skin_";  // + id in decimal, bool
inline constexpr std::string_view CurrentSkin = "CurrentSkin";
inline constexpr std::string_view NumberVideoPrefix = "NumberVideo";  // + "Bullet"/"Skin" + n
inline constexpr std::string_view ReviveConfig = "ReviveConfig";      // string, "1:1"
inline constexpr std::string_view ShowRate = "ShowRate";              // bool, 1
inline constexpr std::string_view NumberWin = "NumberWin";
inline constexpr std::string_view IndexRate = "IndexRate";          // string, "3:5:7:9:12"
inline constexpr std::string_view TimeShowAds = "TimeShowAds";      // float, 60
inline constexpr std::string_view TimeLocalNoti = "TimeLocalNoti";  // string, "24:36:72:120"
inline constexpr std::string_view BoostAfterRevive = "BoostAfterRevive";
inline constexpr std::string_view PercentBoostRevive = "PercentBoostRevive";      // float, 0.5
inline constexpr std::string_view TimeBonusOpenAdInter = "TimeBonusOpenAdInter";  // float, -1
inline constexpr std::string_view ShowFirstOpenAdInGamePlay = "ShowFirstOpenAdInGamePlay";
inline constexpr std::string_view hasPlayGame = "hasPlayGame";          // int (bool), 0
inline constexpr std::string_view ShowDailyIngame = "ShowDailyIngame";  // int (bool), 0
inline constexpr std::string_view LastTimeClaimed = "LastTimeClaimed";  // "dd/MM/yyyy", ""
inline constexpr std::string_view IndexDailyGift = "IndexDailyGift";    // int, 0
inline constexpr std::string_view Cheat_World = "Cheat_World";          // string, "1_1"

}  // namespace game::SettingsKey
