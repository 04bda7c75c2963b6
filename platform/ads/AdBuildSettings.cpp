/*
 * Reads the "ads" part of the build configuration into a settings object without giving up at the
 * first bad entry. Get loads the file once and logs what went wrong, Load turns the file into
 * text, and Parse checks it field by field. Problems are collected in a list that is passed down
 * through the readers, so one run reports them together.
 */
#include "platform/ads/AdBuildSettings.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"

namespace platform::ads {
namespace {

using nlohmann::json;

// A missing or non-string entry gives an empty string. A string of the wrong form is reported but
// still returned, so a caller cannot take a non-empty result as proof of a valid one.
std::string ReadString(const json& ads, const char* key, const std::regex& form,
                       std::vector<std::string>& problems) {
    auto it = ads.find(key);
    if (it == ads.end() || !it->is_string()) {
        problems.push_back(std::string("ads.") + key + " is missing");
        return {};
    }
    std::string value = it->get<std::string>();
    // The value itself is not echoed: build keys stay out of logs.
    if (!std::regex_match(value, form))
        problems.push_back(std::string("ads.") + key + " does not have the expected form");
    return value;
}

// An absent key is normal and quietly keeps the fallback; a wrong type or range is reported and
// keeps it too. Both ends are allowed: with a max of 1, the values 0 and 1 pass and 1.5 does not.
float ReadRate(const json& house, const char* key, float fallback, float max,
               std::vector<std::string>& problems) {
    auto it = house.find(key);
    if (it == house.end()) return fallback;
    // The type test must come first, because get<double>() throws on a value such as a string.
    if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > max) {
        problems.push_back(std::string("ads.houseAds.") + key + " is out of range");
        return fallback;
    }
    return it->get<float>();
}

// The whole object is optional: without it the defaults of HouseAdSettings apply and no problem is
// recorded. Each field is passed as its own fallback, so those defaults are written down in one
// place only.
HouseAdSettings ReadHouse(const json& ads, std::vector<std::string>& problems) {
    HouseAdSettings h;
    auto it = ads.find("houseAds");
    if (it == ads.end() || !it->is_object()) return h;
    const json& house = *it;
    h.fillRate = ReadRate(house, "fillRate", h.fillRate, 1, problems);
    h.displayFailureRate = ReadRate(house, "displayFailureRate", h.displayFailureRate, 1, problems);
    constexpr float kLongest = 600;
    h.loadSeconds = ReadRate(house, "loadSeconds", h.loadSeconds, kLongest, problems);
    h.interstitialSeconds =
        ReadRate(house, "interstitialSeconds", h.interstitialSeconds, kLongest, problems);
    h.rewardedSeconds = ReadRate(house, "rewardedSeconds", h.rewardedSeconds, kLongest, problems);
    h.rewardedSkipAfterSeconds =
        ReadRate(house, "rewardedSkipAfterSeconds", h.rewardedSkipAfterSeconds, kLongest, problems);
    // Only a non-negative integer is taken; a seed of -1 or 1.5 leaves 0 without a report.
    if (auto seed = house.find("seed"); seed != house.end() && seed->is_number_unsigned())
        h.seed = seed->get<uint32_t>();
    return h;
}

}  // namespace

AdBuildSettings AdBuildSettings::Parse(std::string_view text, std::vector<std::string>& problems) {
    AdBuildSettings s;
    // The last argument turns exceptions off, so broken text comes back as a discarded value,
    // tested next.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back("the build configuration is not a JSON object");
        return s;
    }
    auto ads = root.find("ads");
    if (ads == root.end() || !ads->is_object()) {
        problems.push_back("the build configuration has no \"ads\" object");
        return s;
    }
    // The patterns are compiled once, and regex_match compares the whole string, so extra
    // characters at either end fail.
    static const std::regex kKey("[A-Za-z0-9_-]{86}");
    static const std::regex kUnit("[0-9a-f]{16}");
    static const std::regex kAppOpen("ca-app-pub-[0-9]{16}/[0-9]{10}");
    s.sdkKey = ReadString(*ads, "sdkKey", kKey, problems);
    s.interstitialAdUnitId = ReadString(*ads, "interstitialAdUnitId", kUnit, problems);
    s.rewardedAdUnitId = ReadString(*ads, "rewardedAdUnitId", kUnit, problems);
    s.bannerAdUnitId = ReadString(*ads, "bannerAdUnitId", kUnit, problems);
    auto tiers = ads->find("appOpenAdUnitIds");
    // A list of any other length is not read in part: the three ids stay empty and a single
    // problem is added.
    if (tiers == ads->end() || !tiers->is_array() || tiers->size() != 3) {
        problems.push_back("ads.appOpenAdUnitIds must list three unit ids");
    } else {
        for (size_t i = 0; i < 3; ++i) {
            const json& id = (*tiers)[i];
            // A non-string entry leaves its id empty, which then fails the pattern, so one message
            // covers both cases.
            if (id.is_string()) s.appOpenAdUnitIds[i] = id.get<std::string>();
            if (!std::regex_match(s.appOpenAdUnitIds[i], kAppOpen))
                problems.push_back("ads.appOpenAdUnitIds[" + std::to_string(i) +
                                   "] does not have the expected form");
        }
    }
    s.house = ReadHouse(*ads, problems);
    return s;
}

AdBuildSettings AdBuildSettings::Load(const std::filesystem::path& file,
                                      std::vector<std::string>& problems) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back("cannot read " + file.string());
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), problems);
}

const AdBuildSettings& AdBuildSettings::Get() {
    // The static's initialiser runs once, so the file is read and its problems are logged on the
    // first call only; later edits to the file need a restart.
    static const AdBuildSettings settings = [] {
        std::vector<std::string> problems;
        AdBuildSettings s = Load(engine::Platform::Asset("config/build.json"), problems);
        for (const std::string& problem : problems)
            engine::Log::Error("Ad build settings: " + problem);
        return s;
    }();
    return settings;
}

}  // namespace platform::ads
