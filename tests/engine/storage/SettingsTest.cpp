/*
 * Checks the static settings calls that pass through to whichever store is bound. The binding is
 * shared by the whole process, so both tests finish by binding null and leave no store behind for
 * the next one.
 */
#include "engine/storage/Settings.h"

#include <gtest/gtest.h>

#include "StorageTestSupport.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(SettingsTest, UnboundUseFallsBackToMemoryWithOneErrorLine) {
    Log::SetEchoToStderr(false);
    // Drops anything an earlier test bound, so the first read really happens without a store.
    Settings::Bind(nullptr);
    LogCapture log;
    EXPECT_EQ(Settings::GetInt("Life", 5), 5);
    EXPECT_TRUE(Settings::SetInt("Life", 4));
    EXPECT_EQ(Settings::GetInt("Life", 5), 4);
    EXPECT_FALSE(Settings::Store().IsPersistent());
    // Four unbound uses give one line, and the 4 read back shows they share one fallback store.
    EXPECT_EQ(log.Count("used before one was opened"), 1);
    Settings::Bind(nullptr);
    Log::SetEchoToStderr(true);
}

TEST(SettingsTest, BoundStoreReceivesEveryCall) {
    storage_test::TempFolder folder;
    Settings::Bind(SettingsStore::Open(folder / "settings.db"));
    EXPECT_TRUE(Settings::SetInt("Coin", 30));
    EXPECT_TRUE(Settings::SetFloat("TimeShowAds", 45.5f));
    EXPECT_TRUE(Settings::SetString("World", "3_2"));
    // Unbinding comes before the second open, so the values below are read from the file and not
    // from the first store.
    Settings::Bind(nullptr);
    EXPECT_FALSE(Settings::IsBound());

    Settings::Bind(SettingsStore::Open(folder / "settings.db"));
    EXPECT_EQ(Settings::GetInt("Coin"), 30);
    EXPECT_EQ(Settings::GetFloat("TimeShowAds"), 45.5f);
    EXPECT_EQ(Settings::GetString("World"), "3_2");
    EXPECT_TRUE(Settings::HasKey("World"));
    EXPECT_FALSE(Settings::HasKey("Mushroom"));
    Settings::Bind(nullptr);
}

}  // namespace
}  // namespace engine
