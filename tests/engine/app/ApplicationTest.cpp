#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/app/StandardModules.h"
#include "engine/core/Time.h"
#include "engine/core/Timings.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

class PauseProbe : public Behaviour {
public:
    std::vector<bool> pauses;
    int updates = 0;
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

std::filesystem::path TempFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(Application, HeadlessRunStepsTheConfiguredFrameTimeAndStops) {
    Time::Reset();
    AppConfig config;
    config.headless = true;
    config.headlessFrameTime = 1.0f / 30.0f;
    config.maxFrames = 90;
    config.userDataFolder = TempFolder("mq-app-test-1");
    Application app(config);
    auto* probe = app.world().CreateGameObject("probe")->AddComponent<PauseProbe>();
    std::vector<long> scripted;
    app.beforeFrame = [&](long frame) {
        if (frame % 30 == 0) scripted.push_back(frame);
    };
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.frame(), 90);
    EXPECT_EQ(probe->updates, 90);
    EXPECT_NEAR(Time::time, 3.0, 1e-4);
    EXPECT_EQ(scripted, (std::vector<long>{0, 30, 60}));
    // The settings store was opened in the user data folder.
    EXPECT_TRUE(Settings::SetInt("probe", 3));
    EXPECT_TRUE(std::filesystem::exists(config.userDataFolder / "settings.db"));
}

TEST(Application, PauseAndResumeReachActiveBehavioursOnce) {
    Time::Reset();
    AppConfig config;
    config.headless = true;
    config.bindSettings = false;
    Application app(config);
    auto* probe = app.world().CreateGameObject("probe")->AddComponent<PauseProbe>();
    app.RunFrames(2);
    app.SetPaused(true);
    app.SetPaused(true);
    app.SetPaused(false);
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
}

TEST(Application, HeadlessLinksAreRecordedNotOpened) {
    AppConfig config;
    config.headless = true;
    config.bindSettings = false;
    Application app(config);
    Platform::OpenURL("market://details?id=" + Platform::ApplicationIdentifier());
    ASSERT_FALSE(Platform::OpenedUrls().empty());
    EXPECT_EQ(Platform::OpenedUrls().back(), "market://details?id=com.mirelo.quest");
}

class StartProbe : public Behaviour {
public:
    static inline int starts = 0;
    void Start() override { ++starts; }
};

// A scene switched to at the end of a frame is first drawn once a frame of its own has run (its
// objects started and updated), not in the frame that switched: shown then, it would be its
// objects before they set themselves up (a level without its map) for one frame.
TEST(Application, ASceneSwitchedToIsDrawnOnlyAfterItsFirstFrame) {
    Time::Reset();
    Timings::Enable();  // a headless display then draws the frames a figure waits for
    AppConfig config;
    config.headless = true;
    config.bindSettings = false;
    Application app(config);
    app.AddModule(std::make_unique<DisplayModule>());
    app.world().scenes().Register(
        "Next", [](World& world) { world.CreateGameObject("probe")->AddComponent<StartProbe>(); });
    app.RunFrames(2);
    const std::string presented = "timings: scene switch -> first present";

    app.world().scenes().LoadScene("Next");
    testing::internal::CaptureStdout();
    app.RunFrames(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout().find(presented), std::string::npos)
        << "the frame that switched shows nothing of the new scene";
    EXPECT_EQ(StartProbe::starts, 0);

    testing::internal::CaptureStdout();
    app.RunFrames(1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find(presented), std::string::npos);
    EXPECT_EQ(StartProbe::starts, 1);
}

}  // namespace
