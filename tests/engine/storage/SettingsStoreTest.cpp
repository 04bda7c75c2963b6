/*
 * Exercises a key-value settings store on healthy paths: defaults from a new file, exact round
 * trips over a close and reopen, reads under the wrong type, a write the disk refuses, and a store
 * with no file. Where a test reopens the file, the first store has already been closed, by leaving
 * its scope or by its child process ending, so the second can answer only from what reached the
 * disk. Log lines are captured where silence or an error message is part of what is checked.
 */
#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <limits>

#include "StorageTestSupport.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using storage_test::TempFolder;

class SettingsStoreTest : public ::testing::Test {
protected:
    // The echo switch is static and outlives the fixture, so TearDown turns it back on for
    // whatever test runs next in this process.
    void SetUp() override { Log::SetEchoToStderr(false); }
    void TearDown() override { Log::SetEchoToStderr(true); }

    TempFolder folder;
};

TEST_F(SettingsStoreTest, FreshStoreInNewFoldersGivesDefaultsQuietly) {
    // Capturing starts before the open, so a line logged while the file is being created would
    // fail the last check.
    LogCapture log;
    // Neither user nor user/data exists yet; the open has to create both before it can create the
    // file.
    auto store = SettingsStore::Open(folder / "user/data/settings.db");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "user/data/settings.db"));
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->File(), folder / "user/data/settings.db");
    EXPECT_FALSE(store->HasKey("Coin"));
    // The defaults are neither zero nor empty, so a getter that dropped its second argument would
    // be noticed.
    EXPECT_EQ(store->GetInt("Life", 5), 5);
    EXPECT_EQ(store->GetFloat("TimeShowAds", 60.0f), 60.0f);
    EXPECT_EQ(store->GetString("World", "1_1"), "1_1");
    EXPECT_TRUE(log.Lines().empty());
}

// Values come back bit for bit after the store is closed and opened again; keys and values that
// look like SQL are only data.
TEST_F(SettingsStoreTest, EveryTypeRoundTripsExactlyAcrossReopen) {
    // Both ends of the int range are here, and the empty string is a key like any other.
    const std::vector<std::pair<std::string, int>> ints = {{"Coin", 0},
                                                           {"Life", -1},
                                                           {"max", std::numeric_limits<int>::max()},
                                                           {"min", std::numeric_limits<int>::min()},
                                                           {"", 42}};
    // 0.1f and 1/3 have no exact binary form, so a detour through text with too few digits would
    // change them; denorm_min would be lost if flushed to zero.
    const std::vector<std::pair<std::string, float>> floats = {
        {"PercentBoostRevive", 0.1f},
        {"TimeBonusOpenAdInter", -1.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"huge", std::numeric_limits<float>::max()},
        {"third", 1.0f / 3.0f},
        {"negzero", -0.0f},
        {"inf", std::numeric_limits<float>::infinity()}};
    // The explicit lengths 7 and 3 keep the embedded zero bytes; built from the bare literals, the
    // strings would end at "nul" and "a".
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"World", "1_1"},
        {"empty", ""},
        {"quote'; DROP TABLE settings; --", "x' OR '1'='1"},
        {std::string("nul\0key", 7), std::string("a\0b", 3)},
        {"utf8", "Mirelo \xE2\x98\x85"},
        {"long", std::string(200000, 'z')}};
    {
        // The inner block destroys this store before the file is opened again below.
        auto store = SettingsStore::Open(folder / "settings.db");
        for (const auto& [key, value] : ints)
            EXPECT_TRUE(store->SetInt(key, value)) << key;
        for (const auto& [key, value] : floats)
            EXPECT_TRUE(store->SetFloat(key, value)) << key;
        for (const auto& [key, value] : strings)
            EXPECT_TRUE(store->SetString(key, value)) << key;
        // NaN is unequal to itself, so it cannot go through the EXPECT_EQ loop and is checked with
        // isnan instead.
        EXPECT_TRUE(store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
    }
    auto store = SettingsStore::Open(folder / "settings.db");
    // The default 7 is not among the stored numbers, so a lost key cannot pass as a value read
    // back.
    for (const auto& [key, value] : ints)
        EXPECT_EQ(store->GetInt(key, 7), value) << key;
    for (const auto& [key, value] : floats) {
        float read = store->GetFloat(key, 7.0f);
        EXPECT_EQ(read, value) << key;
        // -0.0f == 0.0f holds, so only the sign bit shows whether negative zero survived.
        EXPECT_EQ(std::signbit(read), std::signbit(value)) << key;
    }
    for (const auto& [key, value] : strings)
        EXPECT_EQ(store->GetString(key, "d"), value) << key;
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 7.0f)));
    // A key cut off at its apostrophe would have been stored as "quote".
    EXPECT_FALSE(store->HasKey("quote"));
}

TEST_F(SettingsStoreTest, ReadAsAnotherTypeGivesTheDefault) {
    auto store = SettingsStore::Open(folder / "settings.db");
    store->SetInt("Sound", 1);
    store->SetFloat("TimeShowAds", 60.0f);
    store->SetString("World", "2_1");
    // Numbers are not converted between types: the int 1 is not read as 1.0f, nor the float 60.0f
    // as 60.
    EXPECT_EQ(store->GetFloat("Sound", 0.5f), 0.5f);
    EXPECT_EQ(store->GetString("Sound", "d"), "d");
    EXPECT_EQ(store->GetInt("TimeShowAds", 9), 9);
    EXPECT_EQ(store->GetString("TimeShowAds", "d"), "d");
    EXPECT_EQ(store->GetInt("World", 9), 9);
    EXPECT_EQ(store->GetFloat("World", 0.5f), 0.5f);
    // HasKey looks at the key alone, whatever the type of its value.
    EXPECT_TRUE(store->HasKey("World"));

    // Writing another type replaces the value and its type.
    store->SetString("Sound", "on");
    EXPECT_EQ(store->GetInt("Sound", 9), 9);
    EXPECT_EQ(store->GetString("Sound"), "on");
}

// A write that the disk refuses (here a file-size limit, which fails like a full disk) must say
// so, keep the value for the rest of the run, and save it once writing works again.
TEST_F(SettingsStoreTest, RefusedWriteIsReportedKeptAndSavedLater) {
    const auto file = folder / "settings.db";
    // 300000 bytes cannot fit under the 65536-byte file limit set below, while the small "Coin"
    // write before it is made with no such limit.
    const std::string big(300000, 'b');
    // The signal disposition and the file-size limit belong to the whole process, so they are
    // changed only in a child.
    std::string failure = storage_test::RunInChild([&]() -> std::string {
        LogCapture log;
        auto store = SettingsStore::Open(file);
        if (!store->SetInt("Coin", 10)) return "first write failed";
        // Passing RLIMIT_FSIZE raises SIGXFSZ, which kills the process by default; once ignored,
        // the write fails with an error the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        rlimit small = limit;
        // Only the soft limit drops. The hard limit stays, so an ordinary account can raise the
        // soft one again afterwards.
        small.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        if (store->SetString("World", big)) return "a refused write reported success";
        if (!log.Contains("could not save \"World\"")) return "no error line for the refused write";
        if (store->GetString("World") != big) return "refused value not kept in process";
        if (!store->HasKey("World")) return "HasKey misses the kept value";
        if (store->GetInt("Coin") != 10) return "earlier value lost";
        setrlimit(RLIMIT_FSIZE, &limit);
        // "World" is not set again: the refused value has to reach the file on its own by the time
        // the store closes.
        if (!store->SetInt("Coin", 11)) return "write after the limit was lifted failed";
        return "";
    });
    EXPECT_EQ(failure, "");

    // The parent never held these values, so both must come from the file the child left.
    auto store = SettingsStore::Open(file);
    EXPECT_EQ(store->GetInt("Coin"), 11);
    EXPECT_EQ(store->GetString("World"), big);
}

TEST_F(SettingsStoreTest, InMemoryStoreWorksWithoutAFile) {
    auto store = SettingsStore::OpenInMemory();
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(store->File().empty());
    // True here does not mean the value is on disk: this store has no file and still accepts the
    // write.
    EXPECT_TRUE(store->SetInt("Coin", 3));
    EXPECT_EQ(store->GetInt("Coin"), 3);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace engine
