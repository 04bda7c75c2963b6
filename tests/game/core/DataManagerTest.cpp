/*
 * Runs DataManager's getters and setters against the bound settings store, covering defaults, key
 * names, ownership and the text form of the revive list. Many checks write through one side and
 * read through the other, so a key or stored type that changes in DataManager alone is noticed.
 * Nothing is held back between calls: a value put straight into Settings shows in the next getter.
 */
#include "game/core/DataManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "CoreTestSupport.h"
#include "engine/storage/Settings.h"

namespace game {
namespace {

using engine::Settings;

struct DataManagerTest : core_test::FreshInstall {};

TEST_F(DataManagerTest, FreshInstallReadsEveryDefaultAndWritesNothing) {
    EXPECT_TRUE(DataManager::IsSoundOn());
    EXPECT_EQ(DataManager::Coin(), 0);
    EXPECT_EQ(DataManager::Life(), 5);
    EXPECT_EQ(DataManager::NumberMushroom(), 0);
    EXPECT_EQ(DataManager::NumberBullet(), 0);
    EXPECT_EQ(DataManager::World(), "1_1");
    EXPECT_EQ(DataManager::PlayerState(), 0);
    EXPECT_EQ(DataManager::CurrentWeapon(), 0);
    EXPECT_EQ(DataManager::CurrentSkin(), 0);
    EXPECT_EQ(DataManager::ReviveConfig(), (std::vector<int>{1, 1}));
    EXPECT_TRUE(DataManager::ShowRate());
    EXPECT_EQ(DataManager::NumberWin(), 0);
    EXPECT_EQ(DataManager::RateIndex(), "3:5:7:9:12");
    EXPECT_EQ(DataManager::TimeShowAds(), 60.0f);
    EXPECT_EQ(DataManager::TimeLocalNoti(), "24:36:72:120");
    EXPECT_EQ(DataManager::TypeBoostAfterRevive(), 0);
    EXPECT_EQ(DataManager::PercentBoostRevive(), 0.5f);
    EXPECT_EQ(DataManager::TimeBonusOpenAdInter(), -1.0f);
    EXPECT_EQ(DataManager::ShowFirstOpenAdInGamePlay(), 0);
    EXPECT_EQ(DataManager::GetNumberVideo("Skin2"), 0);
    // Looked up after the getters have run, so one that stored its default on reading would be
    // caught here.
    for (const char* key : {"Sound", "Coin", "Life", "World", "ReviveConfig", "ShowRate"})
        EXPECT_FALSE(Settings::HasKey(key)) << key;
}

// Key names differ from the property names in places, such as Mushroom for NumberMushroom and
// IndexRate for RateIndex. Renaming a key would make existing saves read as defaults.
TEST_F(DataManagerTest, PropertiesWriteTheirOwnKeysAndSurviveARestart) {
    DataManager::SetIsSoundOn(false);
    DataManager::SetNumberMushroom(2);
    DataManager::SetWorld("3_2");
    DataManager::SetTypeBoostAfterRevive(2);
    DataManager::SetRateIndex("2:4");
    DataManager::SetTimeShowAds(45.5f);
    DataManager::SetNumberVideo("Bullet3", 4);
    Reopen();
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Settings::GetInt("Sound", -1), 0);
    EXPECT_EQ(Settings::GetInt("Mushroom"), 2);
    EXPECT_EQ(Settings::GetString("World"), "3_2");
    EXPECT_EQ(Settings::GetInt("BoostAfterRevive"), 2);
    EXPECT_EQ(Settings::GetString("IndexRate"), "2:4");
    EXPECT_EQ(Settings::GetInt("NumberVideoBullet3"), 4);
    EXPECT_FALSE(DataManager::IsSoundOn());
    EXPECT_EQ(DataManager::TimeShowAds(), 45.5f);
}

TEST_F(DataManagerTest, BoolKeysAreTrueOnlyForOne) {
    Settings::SetInt("Sound", 2);
    EXPECT_FALSE(DataManager::IsSoundOn());
    Settings::SetInt("ShowRate", -1);
    EXPECT_FALSE(DataManager::ShowRate());
    // The 2 stored above read as false, so true here can come only from the default for a missing
    // key.
    Settings::SetString("Sound", "1");  // a value of the wrong type reads as missing
    EXPECT_TRUE(DataManager::IsSoundOn());
}

TEST_F(DataManagerTest, BulletTypeAndSkinZeroAreOwnedFromTheStart) {
    EXPECT_TRUE(DataManager::HasWeapon(0));
    EXPECT_TRUE(DataManager::HasSkin(0));
    EXPECT_FALSE(Settings::HasKey("Weapon_0"));
    EXPECT_FALSE(Settings::HasKey("Skin_0"));
    EXPECT_FALSE(DataManager::HasWeapon(3));
    EXPECT_FALSE(DataManager::HasSkin(-1));

    DataManager::OwnWeapon(3);
    DataManager::OwnSkin(4);
    // Entry 0 is owned without a key, yet owning it explicitly still writes Weapon_0.
    DataManager::OwnWeapon(0);
    EXPECT_TRUE(DataManager::HasWeapon(3));
    EXPECT_TRUE(DataManager::HasSkin(4));
    EXPECT_FALSE(DataManager::HasSkin(3));
    EXPECT_EQ(Settings::GetInt("Weapon_3"), 1);
    EXPECT_EQ(Settings::GetInt("Skin_4"), 1);
    EXPECT_EQ(Settings::GetInt("Weapon_0"), 1);
}

// DataManager does no range check, so callers must handle odd values themselves, as
// GameData::LoadData does for the player state.
TEST_F(DataManagerTest, StoredValuesOutsideTheCatalogueAreReturnedAsStored) {
    DataManager::SetCurrentSkin(99);
    DataManager::SetCurrentWeapon(-7);
    DataManager::SetPlayerState(5);
    EXPECT_EQ(DataManager::CurrentSkin(), 99);
    EXPECT_EQ(DataManager::CurrentWeapon(), -7);
    EXPECT_EQ(DataManager::PlayerState(), 5);
}

TEST(ReviveConfigText, ReadsEveryPartAndOneWhereAPartIsNoNumber) {
    struct Case {
        const char* stored;
        std::vector<int> read;
    };
    // The list has one entry per colon plus one, and a bad part becomes 1 in its place so later
    // parts keep their positions. "2:a:3" gives 2, 1, 3. One leading sign is accepted, so "+4" is
    // 4 but "+-1" is bad.
    const Case cases[] = {
        {"1:1", {1, 1}},
        {"", {1}},
        {"2:a:3", {2, 1, 3}},
        {"3", {3}},
        {"0:-2:+4", {0, -2, 4}},
        {"1::2:", {1, 1, 2, 1}},                  // empty parts count as parts
        {" 2:2x:99999999999:+-1", {1, 1, 1, 1}},  // spaces, trailing junk, overflow
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataManager::ParseReviveConfig(c.stored), c.read) << '"' << c.stored << '"';
}

TEST_F(DataManagerTest, ReviveConfigWritesColonJoinedDecimals) {
    struct Case {
        std::vector<int> written;
        const char* stored;
    };
    const Case cases[] = {{{3}, "3"}, {{}, ""}, {{1, 2, 10}, "1:2:10"}, {{-1, 0}, "-1:0"}};
    for (const Case& c : cases) {
        DataManager::SetReviveConfig(c.written);
        // The fallback text tells a stored empty string from a key that was not written.
        EXPECT_EQ(Settings::GetString("ReviveConfig", "missing"), c.stored);
    }
    // An empty list does not survive the round trip: it is stored as "" and read as {1}. A missing
    // key reads as {1, 1} instead.
    DataManager::SetReviveConfig({});
    EXPECT_EQ(DataManager::ReviveConfig(), (std::vector<int>{1})) << "empty reads back as one";
}

}  // namespace
}  // namespace game
