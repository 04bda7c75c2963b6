#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Typed access to the saved progress and the cached configuration. Stateless: every call reads
// or writes its settings key at that moment, nothing is cached, and a missing key reads as its
// default (see SettingsKeys.h for the keys and defaults).
//
// Properties are written as a getter named after the property and a setter with the prefix
// Set: `DataManager::Coin()` reads, `DataManager::SetCoin(10)` writes. The same form is used by
// every static class of the game. A "bool" key holds 1 for true and 0 for false and reads as true
// exactly when it holds 1; values are returned as stored, also when they name nothing the game
// knows (callers that index tables guard their own indices).
class DataManager {
public:
    static bool IsSoundOn();  // "Sound", default on
    static void SetIsSoundOn(bool on);
    static int Coin();
    static void SetCoin(int value);
    static int Life();  // default 5
    static void SetLife(int value);
    static int NumberMushroom();  // "Mushroom"
    static void SetNumberMushroom(int value);
    static int NumberBullet();
    static void SetNumberBullet(int value);
    static std::string World();  // level identifier, default "1_1"
    static void SetWorld(std::string_view value);
    static int PlayerState();  // the number of a game::PlayerState
    static void SetPlayerState(int value);
    static int CurrentWeapon();
    static void SetCurrentWeapon(int value);
    static int CurrentSkin();
    static void SetCurrentSkin(int value);
    // Videos per revive; default [1, 1]. See ParseReviveConfig.
    static std::vector<int> ReviveConfig();
    static void SetReviveConfig(const std::vector<int>& value);
    static bool ShowRate();  // default true
    static void SetShowRate(bool value);
    static int NumberWin();
    static void SetNumberWin(int value);
    static std::string RateIndex();  // "IndexRate", default "3:5:7:9:12"
    static void SetRateIndex(std::string_view value);
    static float TimeShowAds();  // seconds, default 60
    static void SetTimeShowAds(float value);
    static std::string TimeLocalNoti();  // hours, default "24:36:72:120"
    static void SetTimeLocalNoti(std::string_view value);
    static int TypeBoostAfterRevive();  // "BoostAfterRevive": 0 never, 1 always, 2 early only
    static void SetTypeBoostAfterRevive(int value);
    static float PercentBoostRevive();  // default 0.5
    static void SetPercentBoostRevive(float value);
    static float TimeBonusOpenAdInter();  // seconds, default -1 (none)
    static void SetTimeBonusOpenAdInter(float value);
    static int ShowFirstOpenAdInGamePlay();
    static void SetShowFirstOpenAdInGamePlay(int value);

    // Bullet type 0 and skin 0 are owned from the start: true for id 0 without reading the store.
    static bool HasWeapon(int id);
    static void OwnWeapon(int id);
    static bool HasSkin(int id);
    static void OwnSkin(int id);
    // Videos watched toward a shop entry; id is "Bullet" or "Skin" followed by the entry number.
    static int GetNumberVideo(std::string_view id);
    static void SetNumberVideo(std::string_view id, int value);

    // The stored form of a revive configuration: split at every ":" (empty parts count, so ""
    // is one part), each part a decimal integer with an optional sign, 1 where it is not one.
    static std::vector<int> ParseReviveConfig(std::string_view text);
    // The elements in decimal joined by ":"; an empty array gives "".
    static std::string FormatReviveConfig(const std::vector<int>& value);
};

}  // namespace game
