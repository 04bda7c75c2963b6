#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "platform/clock/FakeTrustedClock.h"

namespace core_test {

// A fresh settings file in a temporary folder bound for the test, and a scripted clock
// installed as the trusted clock; both removed afterwards.
class FreshInstall : public ::testing::Test {
protected:
    FreshInstall() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mq-core-XXXXXX");
        folder_ = mkdtemp(pattern.data());
        engine::Log::SetEchoToStderr(false);
        Reopen();
        auto fake = std::make_unique<platform::FakeTrustedClock>();
        clock = fake.get();
        platform::TrustedClock::Install(std::move(fake));
        ResetProcessState();
    }
    ~FreshInstall() override {
        platform::TrustedClock::Install(nullptr);
        engine::Settings::Bind(nullptr);
        engine::Log::SetEchoToStderr(true);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // Closes and reopens the store, as a new run of the game would.
    void Reopen() {
        engine::Settings::Bind(nullptr);
        engine::Settings::Bind(engine::SettingsStore::Open(folder_ / "settings.db"));
    }

    // The values a new process starts with.
    static void ResetProcessState() {
        game::GameData::coin = 0;
        game::GameData::life = 0;
        game::GameData::playerState = game::PlayerState::NORMAL;
        game::GameData::world = "1_1";
        game::GameData::reviveConfig.clear();
        game::Context::lastTimeClaimReward = {};
        game::Context::hasDailyReward = false;
        game::Context::indexDailyGift = 0;
    }

    platform::FakeTrustedClock* clock = nullptr;

private:
    std::filesystem::path folder_;
};

}  // namespace core_test
