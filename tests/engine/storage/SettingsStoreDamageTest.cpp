#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>

#include <csignal>
#include <functional>
#include <random>
#include <string>

#include "StorageTestSupport.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using storage_test::FilesStartingWith;
using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;

// A store of several pages, closed cleanly so everything is in the main file.
void MakeStore(const fs::path& file) {
    auto store = SettingsStore::Open(file);
    for (int i = 0; i < 300; ++i)
        store->SetString("key" + std::to_string(i),
                         std::string(100, static_cast<char>('a' + i % 26)));
}

std::string RandomBytes(size_t count) {
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

void MakeForeignDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores "
                 "VALUES('ann', 10);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The fresh store in place of a damaged file works and keeps what it is given.
void ExpectWorkingFreshStore(const fs::path& file, SettingsStore& store) {
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("key1"));
    EXPECT_TRUE(store.SetInt("Coin", 12));
    LogCapture log;
    auto reopened = SettingsStore::Open(file);
    EXPECT_EQ(reopened->GetInt("Coin"), 12);
    EXPECT_TRUE(log.Lines().empty());
}

class SettingsStoreDamageTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEchoToStderr(false); }
    void TearDown() override { Log::SetEchoToStderr(true); }

    TempFolder folder;
    fs::path file = folder / "settings.db";
};

TEST_F(SettingsStoreDamageTest, DamagedFileIsSetAsideUnchangedAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"header overwritten",
         [](const fs::path& f) {
             MakeStore(f);
             WriteBytes(f, RandomBytes(100));
         }},
        {"page overwritten",
         [](const fs::path& f) {
             MakeStore(f);
             WriteBytes(f, RandomBytes(4096), 8192);
         }},
        {"truncated mid-page",
         [](const fs::path& f) {
             MakeStore(f);
             fs::resize_file(f, 4096 * 3 + 100);
         }},
        {"one stray byte", [](const fs::path& f) { std::ofstream(f) << 'x'; }},
        {"text file", [](const fs::path& f) { std::ofstream(f) << std::string(5000, 't'); }},
        {"another program's database", MakeForeignDatabase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        c.damage(file);
        const std::string original = ReadBytes(file);

        LogCapture log;
        auto store = SettingsStore::Open(file);
        EXPECT_EQ(log.Count("moved it to"), 1);
        auto aside = FilesStartingWith(folder.Path(), "settings.db.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadBytes(aside[0]) == original) << "bytes set aside differ";
        ExpectWorkingFreshStore(file, *store);
    }
}

// Damage found twice within a second must not overwrite the first copy set aside.
TEST_F(SettingsStoreDamageTest, SecondDamagedFileGetsItsOwnName) {
    std::ofstream(file) << "first damaged file";
    SettingsStore::Open(file);
    fs::remove(file);
    std::ofstream(file) << "second damaged file";
    SettingsStore::Open(file);

    auto aside = FilesStartingWith(folder.Path(), "settings.db.damaged-");
    ASSERT_EQ(aside.size(), 2u);
    std::set<std::string> contents = {ReadBytes(aside[0]), ReadBytes(aside[1])};
    EXPECT_EQ(contents, (std::set<std::string>{"first damaged file", "second damaged file"}));
}

// A writer killed mid-stream leaves its write-ahead log beside the file. When that file is then
// found damaged, the log must go aside with it: replayed into the fresh store it would bring back
// pages of the old one.
TEST_F(SettingsStoreDamageTest, WriteAheadLogGoesAsideWithTheDamagedFile) {
    MakeStore(file);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        auto store = SettingsStore::Open(file);
        for (int i = 0; i < 50; ++i)
            store->SetInt("later" + std::to_string(i), i);
        char done = 1;
        if (write(fds[1], &done, 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    char done = 0;
    ASSERT_EQ(read(fds[0], &done, 1), 1);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(fds[0]);
    close(fds[1]);
    fs::path wal = file;
    wal += "-wal";
    ASSERT_GT(fs::file_size(wal), 0u);
    const std::string walBytes = ReadBytes(wal);
    WriteBytes(file, RandomBytes(100));

    auto store = SettingsStore::Open(file);
    auto aside = FilesStartingWith(folder.Path(), "settings.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    fs::path asideWal = aside[0];
    asideWal += "-wal";
    EXPECT_TRUE(ReadBytes(asideWal) == walBytes) << "log set aside differs";
    EXPECT_FALSE(store->HasKey("later0"));
    ExpectWorkingFreshStore(file, *store);
}

// Paths that cannot hold the store at all: the game still runs, on settings kept in memory, and
// whatever is at the path is left alone.
TEST_F(SettingsStoreDamageTest, UnusablePathFallsBackToMemoryAndTouchesNothing) {
    fs::create_directories(folder / "settings.db/saves");
    std::ofstream(folder / "plainfile") << "x";
    for (const fs::path& path : {folder / "settings.db", folder / "plainfile/settings.db"}) {
        SCOPED_TRACE(path.string());
        LogCapture log;
        auto store = SettingsStore::Open(path);
        EXPECT_TRUE(log.Contains("cannot use"));
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(store->SetInt("Coin", 4));
        EXPECT_EQ(store->GetInt("Coin"), 4);
    }
    EXPECT_TRUE(fs::is_directory(folder / "settings.db/saves"));
    EXPECT_EQ(ReadBytes(folder / "plainfile"), "x");
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "settings.db.damaged").empty());
}

// A store the player's account may not read or write is not damaged: it stays where it is, so
// the progress comes back once the permissions are fixed. Meanwhile the game runs; a read-only
// store still gives its values, and says once that it cannot save them.
TEST_F(SettingsStoreDamageTest, StoreWithoutPermissionIsLeftInPlace) {
    struct Case {
        const char* name;
        fs::perms perms;
        const char* errorLine;
        int coinRead;
    };
    const Case cases[] = {
        {"unreadable", fs::perms::none, "cannot open", 0},
        {"read-only", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
         "is read-only", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        SettingsStore::Open(file)->SetInt("Coin", 9);
        const std::string original = ReadBytes(file);
        fs::permissions(folder.Path(), fs::perms::all);
        fs::permissions(file, c.perms);
        std::string failure = storage_test::RunInChild([&]() -> std::string {
            // Root reads and writes anything; an ordinary account makes the permissions count.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                return "setuid failed";
            LogCapture log;
            auto store = SettingsStore::Open(file);
            if (store->IsPersistent()) return "store claims to save";
            if (!log.Contains(c.errorLine)) return "no error line";
            if (store->GetInt("Coin") != c.coinRead) return "wrong value read";
            store->SetInt("Coin", 4);
            if (store->GetInt("Coin") != 4) return "value not kept in process";
            if (log.Lines().size() != 1) return "more than one line";
            return "";
        });
        EXPECT_EQ(failure, "");
        fs::permissions(file, fs::perms::owner_all);
        EXPECT_TRUE(ReadBytes(file) == original) << "store file changed";
        EXPECT_EQ(SettingsStore::Open(file)->GetInt("Coin"), 9);
        EXPECT_TRUE(FilesStartingWith(folder.Path(), "settings.db.damaged").empty());
    }
}

// A folder the game may not write (a locked card, a restored backup) still holds the player's
// save: it is read as it stands, cleanly closed or left by a killed run with its write-ahead
// log, and nothing in the folder changes.
TEST_F(SettingsStoreDamageTest, StoreInAReadOnlyFolderIsLoadedAndSaysOnceItCannotSave) {
    for (bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "left by a killed run" : "closed cleanly");
        fs::permissions(folder.Path(), fs::perms::owner_all);
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        SettingsStore::Open(file)->SetInt("Coin", 9);
        if (killed) {
            EXPECT_EQ(storage_test::RunInChild([&]() -> std::string {
                          auto store = SettingsStore::Open(file);
                          store->SetString("World", "3_2");
                          _exit(0);  // no close: the log stays beside the file
                      }),
                      "");
        }
        std::vector<std::string> before;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            before.push_back(entry.path().filename().string() + "=" + ReadBytes(entry.path()));
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write |
                                              fs::perms::group_read | fs::perms::others_read);
        }
        const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec;
        fs::permissions(folder.Path(), readOnly);
        std::string failure = storage_test::RunInChild([&]() -> std::string {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                return "setuid failed";
            LogCapture log;
            auto store = SettingsStore::Open(file);
            if (store->IsPersistent() || !store->IsReadOnly()) return "not a read-only store";
            if (store->GetInt("Coin") != 9) return "the saved coins are not there";
            if (killed && store->GetString("World") != "3_2") return "the log was not read";
            if (store->SetInt("Coin", 12) || store->GetInt("Coin") != 12)
                return "a write is not kept for the run";
            if (log.Lines().size() != 1 || !log.Contains("will not be saved"))
                return "not one line saying so";
            return "";
        });
        EXPECT_EQ(failure, "");
        fs::permissions(folder.Path(), fs::perms::owner_all);
        std::vector<std::string> after;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            after.push_back(entry.path().filename().string() + "=" + ReadBytes(entry.path()));
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_TRUE(before == after) << "the folder changed";
    }
}

}  // namespace
}  // namespace engine
