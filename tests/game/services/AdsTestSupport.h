#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "platform/ads/ScriptedAdSdk.h"
#include "platform/analytics/RecordingAnalytics.h"

namespace game {
class MaxAdController;

// A world with the ad controller on the scripted SDK, an in-memory settings store and recorded
// analytics; every ad static starts from its initial value.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs the scripted SDK, starts the controller and lets the first loads answer.
    void Start(const std::string& script = "");
    // Frames of `step` seconds (exact in binary, so real time lands on whole seconds).
    void Run(double seconds, float step = 0.25f);
    std::vector<std::string> Events() const { return analytics->Names(); }
    void ClearEvents() { analytics->events.clear(); }

    engine::World world;
    platform::ads::ScriptedAdSdk* sdk = nullptr;
    platform::analytics::RecordingAnalytics* analytics = nullptr;
    MaxAdController* ads = nullptr;
};

}  // namespace game
