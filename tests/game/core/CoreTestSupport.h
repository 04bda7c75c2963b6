#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "platform/clock/FakeTrustedClock.h"
#include "tests/game/support/TemporarySettings.h"

namespace core_test {

// A fresh settings file in a temporary folder bound for the test, and a scripted clock
// installed as the trusted clock; both removed afterwards.
class FreshInstall : public ::testing::Test {
protected:
    FreshInstall() : settings_("mq-core") {
        auto fake = std::make_unique<platform::FakeTrustedClock>();
        clock = fake.get();
        platform::TrustedClock::Install(std::move(fake));
        ResetProcessState();
    }
    ~FreshInstall() override { platform::TrustedClock::Install(nullptr); }
    // Closes and reopens the store, as a new run of the game would.
    void Reopen() { settings_.Reopen(); }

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
    game_test::TemporarySettings settings_;
};

}  // namespace core_test
