// The desktop remote configuration: a file fetched on a worker thread, given up on after its
// time-out, and activated values kept for the next run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/remoteconfig/JsonFileRemoteConfig.h"

namespace platform::remoteconfig {
namespace {

namespace fs = std::filesystem;

// Gives a test its own folder with a source file to fetch from and a place for activated values.
// Configurations built from the same settings share both, which is how a second run of the game is
// played.
class JsonFileRemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/mq-remote-XXXXXX";
        dir = mkdtemp(pattern);
        settings.source = dir / "remote.json";
        settings.activated = dir / "active.json";
        // Short, so that the test of a hanging fetch does not have to wait long.
        settings.timeoutSeconds = 0.3;
    }
    void TearDown() override { fs::remove_all(dir); }
    // The stream is a temporary, so the text is written out and the file closed before the next
    // statement can fetch it.
    void WriteSource(const std::string& text) { std::ofstream(settings.source) << text; }

    // Fetches and pumps the main-thread hand-back until the answer arrives (or 5 s pass).
    FetchResult Fetch(JsonFileRemoteConfig& config) {
        std::optional<FetchResult> answer;
        config.Fetch(1, [&](const FetchResult& r) { answer = r; });
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The answer is handed over inside Update, so waiting without calling it would not bring
        // one.
        while (!answer && std::chrono::steady_clock::now() < until) {
            config.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Without an answer the caller gets a failed result whose message says why, instead of a
        // test that hangs.
        return answer.value_or(FetchResult{false, false, "no answer in 5 s"});
    }

    fs::path dir;
    JsonFileRemoteConfig::Settings settings;
};

TEST_F(JsonFileRemoteConfigTest, AFetchedFileIsActivatedAndKeptForTheNextRun) {
    WriteSource(R"({"TimeShowAds": 45, "RateIndex": "2:4", "PercentBoostRevive": 0.25})");
    {
        JsonFileRemoteConfig config(settings);
        EXPECT_TRUE(config.Keys().empty());
        FetchResult result = Fetch(config);
        EXPECT_TRUE(result.completed);
        EXPECT_TRUE(result.succeeded) << result.message;
        // Fetching and activating are separate steps: fetched values stay out of sight until
        // Activate takes them over.
        EXPECT_TRUE(config.Keys().empty()) << "fetched, not yet activated";
        ASSERT_TRUE(config.Activate());
        EXPECT_FALSE(config.Activate()) << "nothing new the second time";
        // Values are held as text, so the JSON number 45 and the string "2:4" are read the same
        // way.
        EXPECT_EQ(config.GetValue("TimeShowAds")->text, "45");
        EXPECT_EQ(config.GetValue("RateIndex")->text, "2:4");
        EXPECT_EQ(config.GetValue("PercentBoostRevive")->AsDouble(), 0.25);
        EXPECT_FALSE(config.GetValue("TimeLocalNoti"));
    }
    // The next run's fetch fails: the values activated before are still there.
    fs::remove(settings.source);
    // Built from the same settings, so it finds the values the first configuration saved.
    JsonFileRemoteConfig next(settings);
    FetchResult result = Fetch(next);
    EXPECT_TRUE(result.completed);
    EXPECT_FALSE(result.succeeded);
    EXPECT_FALSE(next.LastFetchSucceeded());
    // A failed fetch leaves nothing to activate and does not disturb the saved values.
    EXPECT_FALSE(next.Activate());
    EXPECT_EQ(next.GetValue("TimeShowAds")->text, "45");
    EXPECT_FALSE(fs::exists(dir / "active.json.tmp"));
}

TEST_F(JsonFileRemoteConfigTest, ADocumentThatIsNoObjectFailsTheFetch) {
    // Nothing at all, an array, an object cut short and a bare number. The second and the last are
    // valid JSON, but hold no keys to look up.
    for (const char* text : {"", "[1, 2]", "{\"TimeShowAds\": ", "42"}) {
        WriteSource(text);
        JsonFileRemoteConfig config(settings);
        FetchResult result = Fetch(config);
        // The fetch did get its answer, a bad one. A time-out, by contrast, reports completed as
        // false.
        EXPECT_TRUE(result.completed) << text;
        EXPECT_FALSE(result.succeeded) << text;
        EXPECT_FALSE(config.Activate()) << text;
    }
}

TEST_F(JsonFileRemoteConfigTest, AFetchThatHangsTimesOutAndFails) {
    // A pipe no one writes to: the worker's read blocks until the test lets it go.
    ASSERT_EQ(mkfifo(settings.source.c_str(), 0600), 0);
    JsonFileRemoteConfig config(settings);
    auto start = std::chrono::steady_clock::now();
    FetchResult result = Fetch(config);
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(result.completed);
    EXPECT_FALSE(result.succeeded);
    EXPECT_NE(result.message.find("timed out"), std::string::npos);
    // At least the time-out from the settings. The upper bound stays under the helper's five
    // seconds, so its own giving up cannot pass for the time-out.
    EXPECT_GE(waited, 0.3);
    EXPECT_LT(waited, 3.0);
    EXPECT_FALSE(config.Activate());
    // Let the stranded worker finish; its late answer is dropped.
    int writer = open(settings.source.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    // The eight bytes are a complete valid object, so a late answer that was let in would show up
    // as key A.
    ASSERT_EQ(write(writer, "{\"A\": 1}", 8), 8);
    // Closing the last writer gives the worker the end of the file, which ends its read.
    close(writer);
    // Leaves the worker at least 100 ms to finish, with Update running so that a late answer has
    // its chance to arrive.
    for (int i = 0; i < 50; ++i) {
        config.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(config.Activate());
    EXPECT_FALSE(config.GetValue("A"));
}

TEST_F(JsonFileRemoteConfigTest, TheDependencyCheckAnswersOnTheThreadThatCallsUpdate) {
    JsonFileRemoteConfig config(settings);
    std::optional<DependencyStatus> status;
    // A default id stands for no thread, so the comparison at the end cannot pass unless the
    // callback ran.
    std::thread::id answeredOn;
    config.CheckDependencies([&](DependencyStatus s) {
        status = s;
        answeredOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(status) << "never inside the call";
    // At least five seconds of tries, ending as soon as the answer is in.
    for (int i = 0; i < 2500 && !status; ++i) {
        config.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

// However the workers are scheduled, a run sees its answers on the same frame, so a replayed run
// gets them where the recorded one did.
TEST_F(JsonFileRemoteConfigTest, EveryAnswerComesAtTheFirstUpdateAfterItsRequest) {
    WriteSource(R"({"TimeShowAds": 45})");
    JsonFileRemoteConfig config(settings);
    // There is one Update and no pause after the requests, so Update itself has to wait for a
    // worker that is not done yet. Twenty rounds give the scheduler a chance to vary the order.
    for (int round = 0; round < 20; ++round) {
        std::optional<DependencyStatus> status;
        std::optional<FetchResult> fetched;
        config.CheckDependencies([&](DependencyStatus s) { status = s; });
        config.Fetch(1, [&](const FetchResult& r) { fetched = r; });
        config.Update();
        EXPECT_EQ(status, DependencyStatus::Available) << round;
        ASSERT_TRUE(fetched) << round;
        EXPECT_TRUE(fetched->succeeded) << fetched->message;
    }
}

// Both readings take the whole text or give nothing, so "12abc" is not read as 12. AsLong also
// wants a whole number that fits 64 bits.
TEST(ConfigValueTest, NumericReadings) {
    struct Case {
        const char* text;
        std::optional<double> asDouble;
        std::optional<int64_t> asLong;
    };
    // 1e400 is beyond the range of a double. Twenty nines fit a double, rounded to 1e20, but
    // exceed the largest 64-bit integer, about 9.2e18. 4294967296 is 2 to the power 32, which a
    // 32-bit reading would lose.
    const Case cases[] = {
        {"45", 45.0, 45},
        {"-3", -3.0, -3},
        {"0.5", 0.5, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"1e400", std::nullopt, std::nullopt},
        {"99999999999999999999", 1e20, std::nullopt},
        {"4294967296", 4294967296.0, int64_t{4294967296}},
    };
    for (const Case& c : cases) {
        ConfigValue value{c.text};
        EXPECT_EQ(value.AsDouble(), c.asDouble) << c.text;
        EXPECT_EQ(value.AsLong(), c.asLong) << c.text;
    }
}

}  // namespace
}  // namespace platform::remoteconfig
