#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "game/services/FirstLoadScene.h"
#include "game/services/LoadingSceneManager.h"
#include "game/services/LoadingScenes.h"
#include "platform/clock/FakeTrustedClock.h"
#include "tests/game/support/TemporarySettings.h"

namespace game {
namespace {

using engine::Time;

constexpr float kDt = 1.0f / 60.0f;

// Notes the bar after each frame's Update, the last moment before a switch at the frame's end.
struct BarProbe : engine::Behaviour {
    SceneLoadProgress* bar = nullptr;
    std::vector<float>* fills = nullptr;
    std::vector<float>* progresses = nullptr;
    void LateUpdate() override {
        fills->push_back(bar->Fill());
        progresses->push_back(bar->progress);
    }
};

// The four scenes with the real loading screens; "MainGame" and "MainMenu" only note that they
// were built, and when.
struct LoadingSceneTest : ::testing::Test {
    LoadingSceneTest() {
        platform::TrustedClock::Install(std::make_unique<platform::FakeTrustedClock>());
        Time::Reset();
        LoadingSceneManager::sceneToLoad.clear();
        Context::isInit = false;
        world.scenes().Register("Loading", [this](engine::World& w) {
            loading = BuildLoadingScene(w);
            Probe(w, loading);
            Note("Loading");
        });
        world.scenes().Register("FirstLoadScene", [this](engine::World& w) {
            first = BuildFirstLoadScene(w);
            Probe(w, first);
            Note("FirstLoadScene");
        });
        for (const char* name : {"MainGame", "MainMenu"})
            world.scenes().Register(name, [this, name](engine::World&) { Note(name); });
    }
    ~LoadingSceneTest() override {
        Time::Reset();
        platform::TrustedClock::Install(nullptr);
    }
    void Probe(engine::World& w, SceneLoadProgress* bar) {
        auto* probe = w.CreateGameObject("Probe")->AddComponent<BarProbe>();
        probe->bar = bar;
        probe->fills = &fills;
        probe->progresses = &progresses;
    }
    void Note(const char* name) {
        // The loading screen went with its scene.
        if (std::string(name) != "Loading") loading = nullptr;
        if (std::string(name) != "FirstLoadScene") first = nullptr;
        loaded.push_back(name);
        loadedAt.push_back(Time::realtimeSinceStartup);
    }
    // Frames until `scene` is built (at most `limit` seconds).
    bool RunUntil(const std::string& scene, float limit = 10) {
        for (int i = 0; i < static_cast<int>(limit / kDt); ++i) {
            if (!loaded.empty() && loaded.back() == scene) return true;
            world.Frame(kDt);
        }
        return !loaded.empty() && loaded.back() == scene;
    }

    engine::World world;
    game_test::TemporarySettings settings{"mq-loading"};  // unbound before the world goes
    LoadingSceneManager* loading = nullptr;
    FirstLoadScene* first = nullptr;
    std::vector<std::string> loaded;
    std::vector<double> loadedAt;
    std::vector<float> fills, progresses;
};

TEST_F(LoadingSceneTest, AnInstantLoadStillFillsTheBarAndWaitsTheDelayBeforeSwitching) {
    world.scenes().LoadSceneImmediate("MainGame");
    Time::timeScale = 0;  // a frozen level asks for the change; the bar runs on real time
    LoadingSceneManager::LoadScene("MainGame");
    world.Frame(kDt);
    ASSERT_EQ(loaded.back(), "Loading");
    double entered = loadedAt.back();
    ASSERT_TRUE(RunUntil("MainGame"));
    EXPECT_GE(loadedAt.back() - entered, 1.0);
    // The bar heads for 0.9 once the engine reports the load, then for 1, and is at least
    // 95 % full on the last frame before the switch.
    EXPECT_FLOAT_EQ(progresses.back(), 1);
    EXPECT_GE(fills.back(), 0.95f);
    for (size_t i = 1; i < fills.size(); ++i)
        EXPECT_GE(fills[i], fills[i - 1]) << "the bar never goes back";
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainGame") << "kept after the load";
}

TEST_F(LoadingSceneTest, TheSwitchWaitsForTheBarWhenItIsSlowerThanTheDelay) {
    world.scenes().Register("Loading", [this](engine::World& w) {
        loading = BuildLoadingScene(w);
        loading->speedLoad = 0.5f;  // 95 % after about six seconds
        Probe(w, loading);
        Note("Loading");
    });
    LoadingSceneManager::LoadScene("MainMenu");
    world.Frame(kDt);
    double entered = loadedAt.back();
    ASSERT_TRUE(RunUntil("MainMenu"));
    EXPECT_GT(loadedAt.back() - entered, 5.0);
    EXPECT_GE(fills.back(), 0.95f);
    EXPECT_LT(fills[fills.size() / 2], 0.95f);
}

TEST_F(LoadingSceneTest, AnEmptyOrUnknownTargetEndsInTheMainMenu) {
    for (const char* target : {"", "NoSuchScene"}) {
        loaded.clear();
        engine::LogCapture log;
        LoadingSceneManager::LoadScene(target);
        ASSERT_TRUE(RunUntil("MainMenu")) << "'" << target << "'";
        EXPECT_EQ(loaded.front(), "Loading");
        EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainMenu");
    }
}

TEST(LoadingSceneWithoutScreenTest, ASceneChangeStillHappensWithoutTheLoadingScreen) {
    engine::World world;
    std::vector<std::string> loaded;
    world.scenes().Register("MainGame", [&](engine::World&) { loaded.push_back("MainGame"); });
    LoadingSceneManager::LoadScene("MainGame");
    world.Frame(kDt);
    EXPECT_EQ(loaded, (std::vector<std::string>{"MainGame"}));
}

TEST_F(LoadingSceneTest, StartUpLoadsTheProgressOnceAndOpensTheMenu) {
    engine::Settings::SetInt("Coin", 33);
    GameData::coin = 0;
    engine::LogCapture log;
    world.scenes().LoadSceneImmediate("FirstLoadScene");
    ASSERT_TRUE(RunUntil("MainMenu", 30));
    EXPECT_TRUE(Context::isInit);
    EXPECT_EQ(GameData::coin, 33);
    EXPECT_EQ(Time::targetFrameRate, 300);
    EXPECT_EQ(log.Count("Load Data"), 1);

    // A second start-up scene in the same process starts nothing again.
    GameData::coin = 0;
    world.scenes().LoadSceneImmediate("FirstLoadScene");
    ASSERT_TRUE(RunUntil("MainMenu", 30));
    EXPECT_EQ(log.Count("Load Data"), 1);
    EXPECT_EQ(GameData::coin, 0);
}

// A picture of the bar half way, at 16:9 and at a tall phone's 20:9, in screenshots/ beside the
// test binary.
TEST_F(LoadingSceneTest, LoadingScreenPictures) {
    world.scenes().Register("Loading", [this](engine::World& w) {
        loading = BuildLoadingScene(w);
        loading->speedLoad = 0.5f;
        Note("Loading");
    });
    LoadingSceneManager::LoadScene("MainMenu");
    for (int i = 0; i < 80; ++i)
        world.Frame(kDt);
    std::filesystem::create_directories("screenshots");
    for (auto [w, h, name] :
         {std::tuple{1280, 720, "loading_16x9"}, std::tuple{2400, 1080, "loading_20x9"}}) {
        auto display = engine::Display::Create({.width = w, .height = h, .headless = true});
        ASSERT_NE(display, nullptr);
        EXPECT_TRUE(display->SaveScreenshot(world, std::string("screenshots/") + name + ".png"));
    }
}

}  // namespace
}  // namespace game
