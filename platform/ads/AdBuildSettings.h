#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ads {

// How the house ads behave: how often a load fills and a show fails, and their timings (real
// seconds, so they run while the game is paused).
struct HouseAdSettings {
    float fillRate = 1;                  // chance that a load ends with an ad, 0..1
    float displayFailureRate = 0;        // chance that showing a loaded ad fails, 0..1
    float loadSeconds = 1;               // time a load takes
    float interstitialSeconds = 5;       // countdown before the close button appears
    float rewardedSeconds = 15;          // length of the video; the reward comes at its end
    float rewardedSkipAfterSeconds = 3;  // close (without the reward) allowed from then on
    uint32_t seed = 0;                   // 0: a different sequence every run
};

// The build settings of the ads, from assets/config/build.json ("ads"): the SDK key, the ad
// unit ids and the house-ad behaviour. They are configuration of the build, never code.
struct AdBuildSettings {
    std::string sdkKey;                // 86 letters, digits, "-" or "_"
    std::string interstitialAdUnitId;  // 16 lowercase hexadecimal digits each
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::array<std::string, 3> appOpenAdUnitIds;  // tiers 1..3
    HouseAdSettings house;

    // The build's settings, read once. A missing or broken file is logged and gives empty ids
    // (ads then simply never fill).
    static const AdBuildSettings& Get();
    // Reads a build configuration; every problem (missing entry, value of the wrong form) is
    // appended to `problems`, and what could be read is kept.
    static AdBuildSettings Parse(std::string_view json, std::vector<std::string>& problems);
    static AdBuildSettings Load(const std::filesystem::path& file,
                                std::vector<std::string>& problems);
};

}  // namespace platform::ads
