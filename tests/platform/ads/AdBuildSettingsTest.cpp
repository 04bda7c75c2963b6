/*
 * Checks the loading of the ad build settings, first with the configuration in the source tree and
 * then with deliberately faulty text. Load and Parse report through a list of problems instead of
 * failing, and still return settings holding the entries they could read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdBuildSettings.h"

namespace platform::ads {
namespace {

TEST(AdBuildSettingsTest, TheShippedConfigurationHasEveryIdInItsForm) {
    std::vector<std::string> problems;
    AdBuildSettings s =
        AdBuildSettings::Load(std::string(MQ_SOURCE_DIR) + "/assets/config/build.json", problems);
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(s.sdkKey.size(), 86u);
    EXPECT_EQ(s.bannerAdUnitId.size(), 16u);
    EXPECT_NE(s.interstitialAdUnitId, s.rewardedAdUnitId);
    EXPECT_EQ(s.appOpenAdUnitIds[2].size(), 38u);
    EXPECT_GT(s.house.fillRate, 0);
    EXPECT_LT(s.house.displayFailureRate, 1);
}

TEST(AdBuildSettingsTest, ProblemsAreListedWithoutTheValuesAndReadableEntriesKept) {
    const std::string key(86, 'k');
    std::vector<std::string> problems;
    // The two 16-character ids differ only in letter case: the lower-case one is kept and the
    // upper-case one reported. The banner id is left out to provoke the missing message.
    AdBuildSettings s = AdBuildSettings::Parse(R"({"ads": {
        "sdkKey": "secret-but-short",
        "interstitialAdUnitId": "0123456789abcdef",
        "rewardedAdUnitId": "0123456789ABCDEF",
        "appOpenAdUnitIds": ["a", "b"],
        "houseAds": {"fillRate": 1.5, "loadSeconds": 0.25}}})",
                                               problems);
    EXPECT_EQ(s.interstitialAdUnitId, "0123456789abcdef");
    EXPECT_EQ(s.house.loadSeconds, 0.25f);
    EXPECT_EQ(s.house.fillRate, 1.0f) << "an out-of-range rate keeps the default";
    std::string all;
    for (auto& p : problems)
        all += p + "\n";
    for (const char* expected :
         {"ads.sdkKey does not have", "ads.rewardedAdUnitId does not have",
          "ads.bannerAdUnitId is missing", "appOpenAdUnitIds must list", "fillRate is out"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in\n" << all;
    EXPECT_EQ(all.find("secret-but-short"), std::string::npos) << "keys stay out of logs";

    // Cleared so that the count below belongs to the second parse alone: unreadable text gives one
    // problem, not one for each absent entry.
    problems.clear();
    AdBuildSettings::Parse("not json", problems);
    EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
}  // namespace platform::ads
