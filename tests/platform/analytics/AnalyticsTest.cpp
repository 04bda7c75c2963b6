/*
 * Checks both ends of the analytics path. The file-based service is fed events directly, and its
 * JSON lines are read back from disk to see that they survive torn lines, odd names and the size
 * limit. The static Analytics front is checked with a recording service installed, which shows
 * what is passed on and what is kept for the dump. That front is shared state, so its test clears
 * the recent events first and uninstalls the service at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/analytics/RecordingAnalytics.h"

namespace platform::analytics {
namespace {

namespace fs = std::filesystem;

// A last line without a line end is returned too, and a file that cannot be opened gives an empty
// list.
std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class JsonLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name keeps the folders of different tests apart. The seed may repeat between
        // runs, so leftovers of an earlier run are removed before the folder is made.
        dir = fs::temp_directory_path() /
              ("mq_analytics_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "analytics.jsonl";
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir, file;
};

TEST_F(JsonLinesTest, WritesOneObjectPerEventWithNameParametersAndTime) {
    engine::Time::realtimeSinceStartup = 12.5;
    {
        JsonLinesAnalytics service(file);
        service.LogEvent({"video_revive", "", 0, 12.5});
        service.LogEvent({"claim_daily_login", "index", 0, 13});
        // Written as it happens, not when the service closes.
        EXPECT_EQ(Lines(file).size(), 2u);
    }
    auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["name"], "video_revive");
    // An empty parameter name gives an empty object, not a missing "params".
    EXPECT_EQ(first["params"], nlohmann::json::object());
    EXPECT_EQ(first["time"], 12.5);
    EXPECT_TRUE(first["utc"].is_string());
    auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["name"], "claim_daily_login");
    // The name decides whether a parameter is written, so a value of 0 is still there.
    EXPECT_EQ(second["params"]["index"], 0);
}

TEST_F(JsonLinesTest, ATornLastLineFromAKilledRunDoesNotSwallowTheNextEvent) {
    // One whole line, then one cut off in the middle with no line end, as an interrupted write
    // leaves it.
    std::ofstream(file)
        << "{\"name\":\"show_interstitial\",\"params\":{},\"time\":1}\n{\"name\":\"cal";
    JsonLinesAnalytics service(file);
    service.LogEvent({"call_rewarded_video", "", 0, 2});
    auto lines = Lines(file);
    // The whole line, the torn one and the new event. Appending straight after the torn text would
    // give two lines and lose the event.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "call_rewarded_video");
}

TEST_F(JsonLinesTest, OddNamesAreEscapedAndAnUnwritableFileIsReportedOnce) {
    JsonLinesAnalytics service(file);
    // The quote and the line break must be escaped or the event would span two lines, and the byte
    // 0xFF is not valid UTF-8, which the JSON library refuses to write by default.
    service.LogEvent({"video_shop_item_\"LIVE\"\n\xff", "", 0, 0});
    auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(nlohmann::json::parse(lines[0])["name"].get<std::string>().empty());

    engine::LogCapture log;
    // The parent folder does not exist, so opening fails for both events, yet the log holds one
    // report.
    JsonLinesAnalytics nowhere(dir / "missing-folder" / "analytics.jsonl");
    nowhere.LogEvent({"game_over", "", 0, 0});
    nowhere.LogEvent({"game_over", "", 0, 0});
    EXPECT_EQ(log.Count("Analytics: cannot open"), 1);
}

// A long life of play keeps the file near its limit, cut at line starts, newest lines kept;
// the cut survives the service being reopened on the same file.
TEST_F(JsonLinesTest, TheFileIsCutToItsNewestLinesAtItsSizeLimit) {
    // In bytes. The 800 events of the two rounds need far more, so the file is cut in both rounds.
    constexpr long kLimit = 4000;
    int next = 0;
    for (int round = 0; round < 2; ++round) {
        JsonLinesAnalytics service(file, kLimit);
        for (int i = 0; i < 400; ++i, ++next)
            service.LogEvent({"level_" + std::to_string(next), "index", next, 0});
        EXPECT_LE(static_cast<long>(fs::file_size(file)), kLimit);
    }
    auto lines = Lines(file);
    ASSERT_GE(lines.size(), 10u);
    // The kept lines must be the last ones with no gap: if 50 of 800 remain, they carry the
    // indexes 750 to 799.
    int expected = next - static_cast<int>(lines.size());
    for (const std::string& line : lines)
        EXPECT_EQ(nlohmann::json::parse(line)["params"]["index"], expected++) << line;
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST(AnalyticsTest, SendsThroughTheInstalledServiceAndKeepsTheLatestForTheDump) {
    auto recording = std::make_unique<RecordingAnalytics>();
    // Install takes ownership, so this pointer is good just until another service is installed.
    RecordingAnalytics* events = recording.get();
    Analytics::Install(std::move(recording));
    Analytics::ClearRecent();
    engine::Time::realtimeSinceStartup = 3;
    Analytics::LogEvent("complete_game");
    Analytics::LogEvent("claim_daily_login", "index", 4);
    EXPECT_EQ(events->Names(), (std::vector<std::string>{"complete_game", "claim_daily_login"}));
    EXPECT_EQ(events->events[1].parameterValue, 4);
    // The front stamps the event from Time::realtimeSinceStartup; the caller passes no time.
    EXPECT_EQ(events->events[0].time, 3);

    auto dump = DumpAnalytics();
    ASSERT_EQ(dump.size(), 2u);
    EXPECT_EQ(dump[1]["params"]["index"], 4);

    // Five more than fit, counted from 0, so the newest is number capacity + 4 and the oldest have
    // been pushed out.
    for (size_t i = 0; i < Analytics::kRecentCapacity + 5; ++i)
        Analytics::LogEvent("e" + std::to_string(i));
    EXPECT_EQ(Analytics::Recent().size(), Analytics::kRecentCapacity);
    EXPECT_EQ(Analytics::Recent().back().name,
              "e" + std::to_string(Analytics::kRecentCapacity + 4));
    Analytics::Install(nullptr);
}

}  // namespace
}  // namespace platform::analytics
