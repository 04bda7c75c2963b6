#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/core/Time.h"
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

}  // namespace
