#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace engine {
namespace {

std::string Key(int round, int index) {
    return "r" + std::to_string(round) + "_" + std::to_string(index);
}

// Every third write of each type, so a torn write of any kind would show.
void WriteValue(SettingsStore& store, int round, int index) {
    const std::string key = Key(round, index);
    switch (index % 3) {
        case 0:
            store.SetInt(key, index * 7 - 3);
            break;
        case 1:
            store.SetFloat(key, static_cast<float>(index) * 0.37f);
            break;
        default:
            store.SetString(key, "value " + std::to_string(index) + std::string(40, 'v'));
    }
}

std::string CheckValue(const SettingsStore& store, int round, int index) {
    const std::string key = Key(round, index);
    bool ok = false;
    switch (index % 3) {
        case 0:
            ok = store.GetInt(key, -1) == index * 7 - 3;
            break;
        case 1:
            ok = store.GetFloat(key, -1.0f) == static_cast<float>(index) * 0.37f;
            break;
        default:
            ok = store.GetString(key) == "value " + std::to_string(index) + std::string(40, 'v');
    }
    return ok ? "" : key + " lost or wrong";
}

// The child writes a numbered stream and reports each index through the pipe only after the
// write call returned: an index in the pipe is a write the store acknowledged.
[[noreturn]] void WriteStream(const std::filesystem::path& file, int round, int ackFd) {
    auto store = SettingsStore::Open(file);
    for (int index = 0;; ++index) {
        WriteValue(*store, round, index);
        if (write(ackFd, &index, sizeof index) != sizeof index) _exit(2);
    }
}

// Kills the writer after `acks` acknowledgements, then drains what it acknowledged before dying.
std::vector<int> KillWriterMidStream(const std::filesystem::path& file, int round, int acks,
                                     int delayMicros) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        WriteStream(file, round, fds[1]);
    }
    close(fds[1]);
    std::vector<int> acknowledged;
    int index = 0;
    while (static_cast<int>(acknowledged.size()) < acks &&
           read(fds[0], &index, sizeof index) == sizeof index)
        acknowledged.push_back(index);
    usleep(static_cast<useconds_t>(delayMicros));
    kill(pid, SIGKILL);
    while (read(fds[0], &index, sizeof index) == sizeof index)
        acknowledged.push_back(index);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended early";
    return acknowledged;
}

TEST(SettingsStoreKillTest, EveryAcknowledgedWriteSurvivesSigkill) {
    Log::SetEchoToStderr(false);
    storage_test::TempFolder folder;
    const auto file = folder / "settings.db";
    std::mt19937 random(20261229);
    std::vector<int> acknowledgedPerRound;
    for (int round = 0; round < 6; ++round) {
        int acks = std::uniform_int_distribution<int>(20, 600)(random);
        int delay = std::uniform_int_distribution<int>(0, 400)(random);
        std::vector<int> acknowledged = KillWriterMidStream(file, round, acks, delay);
        ASSERT_GE(static_cast<int>(acknowledged.size()), acks);

        LogCapture log;
        auto store = SettingsStore::Open(file);
        EXPECT_TRUE(log.Lines().empty()) << "reopening after the kill: " << log.Lines()[0].text;
        for (int index : acknowledged)
            ASSERT_EQ(CheckValue(*store, round, index), "");
        acknowledgedPerRound.push_back(acknowledged.back());
    }
    // The earlier rounds' writes are still there after all the later kills.
    auto store = SettingsStore::Open(file);
    for (int round = 0; round < 6; ++round)
        for (int index = 0; index <= acknowledgedPerRound[round]; ++index)
            ASSERT_EQ(CheckValue(*store, round, index), "");
    EXPECT_TRUE(storage_test::FilesStartingWith(folder.Path(), "settings.db.damaged").empty());
    Log::SetEchoToStderr(true);
}

// Values written together come back together after a kill at any moment: a writer saving the
// same number under three keys of three types, killed mid-stream, never leaves them apart.
TEST(SettingsStoreKillTest, ABatchIsSavedWholeOrNotAtAll) {
    storage_test::TempFolder folder;
    const auto file = folder / "settings.db";
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delay(2000, 30000);
    for (int round = 0; round < 30; ++round) {
        pid_t pid = fork();
        if (pid == 0) {
            auto store = SettingsStore::Open(file);
            for (int i = round * 100000;; ++i) {
                const SettingsStore::Entry batch[] = {
                    {"Coin", i}, {"World", std::to_string(i)}, {"Speed", static_cast<float>(i)}};
                store->SetAll(batch);
            }
        }
        usleep(static_cast<useconds_t>(delay(random)));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        auto store = SettingsStore::Open(file);
        const int coin = store->GetInt("Coin", -1);
        EXPECT_EQ(store->GetString("World", "none"), coin < 0 ? "none" : std::to_string(coin));
        EXPECT_EQ(store->GetFloat("Speed", -1), static_cast<float>(coin)) << "round " << round;
    }
}

}  // namespace
}  // namespace engine
