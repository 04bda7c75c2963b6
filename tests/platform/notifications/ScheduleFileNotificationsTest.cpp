/*
 * Walks one schedule file through its life: two notifications are added, unreadable lines are
 * mixed in, time passes the first one, and everything is cancelled. Time comes from a variable the
 * service reads through a callback, so the test can move it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/notifications/ScheduleFileNotifications.h"

namespace platform::notifications {
namespace {

namespace fs = std::filesystem;

TEST(ScheduleFileNotificationsTest, CancelEmptiesTheFileAndEachScheduleAddsALine) {
    char pattern[] = "/tmp/mq-notes-XXXXXX";
    fs::path dir = mkdtemp(pattern);
    fs::path file = dir / ScheduleFileNotifications::kFileName;
    int64_t now = 1'700'000'000;
    ScheduleFileNotifications service(file, [&] { return now; });

    Notification first;
    first.id = 7;
    first.delayHours = 24;
    first.title = "Mirelo Quest";
    // The line break and the non-ASCII heart must come back unchanged although a notification
    // takes one line of the file.
    first.message = "Hello my dear \u2764. \nLet's play!";
    first.smallIconColor = {0, 0.5f, 0, 1};
    service.Schedule(first);
    // Both carry id 7 and both stay pending: scheduling does not replace an entry with the same
    // id.
    Notification second = first;
    second.delayHours = 36;
    service.Schedule(second);
    // A torn or foreign line is no notification.
    std::ofstream(file, std::ios::app) << "{\"fireTimeUnix\": \"soon\"}\nnot json\n";

    auto pending = service.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].fireTime, now + 24 * 3600);
    EXPECT_EQ(pending[0].notification.message, first.message);
    EXPECT_EQ(pending[0].notification.smallIconColor, first.smallIconColor);
    EXPECT_EQ(pending[1].fireTime, now + 36 * 3600);
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    // The start, 1700000000, is 2023-11-14 22:13:20 UTC, and 24 hours are added.
    EXPECT_EQ(nlohmann::json::parse(line)["fireTime"], "2023-11-15T22:13:20Z");

    // A day and a half later the first has fired.
    now += 30 * 3600;
    // 30 hours are past the first one's 24 but short of the second one's 36.
    EXPECT_EQ(service.Pending().size(), 1u);

    service.CancelAll();
    // The file is emptied, not deleted, and the unreadable lines go too.
    EXPECT_EQ(fs::file_size(file), 0u);
    EXPECT_TRUE(service.Pending().empty());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace platform::notifications
