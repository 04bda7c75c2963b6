// Every clip and track: loads as 16-bit PCM, leaves headroom, carries no DC, and music loops join
// without a click.
#include <gtest/gtest.h>

#include <cmath>

#include "AssetFiles.h"

namespace {

// About 0.891 of full scale.
const float kPeakLimit = std::pow(10.0f, -1.0f / 20.0f);  // -1 dBFS
const float kDcLimit = 0.003f;                            // about -50 dBFS

struct Level {
    float peak = 0, dc = 0, meanStep = 0;
};

// Sums in double so that long tracks do not lose small samples to rounding. Needs at least two
// samples, as n samples have n - 1 steps. For 0, 0.2, -0.1 the peak is 0.2, dc 0.033 and meanStep
// 0.25.
Level Measure(const std::vector<float>& s) {
    Level l;
    double sum = 0, steps = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        l.peak = std::max(l.peak, std::fabs(s[i]));
        sum += s[i];
        if (i) steps += std::fabs(s[i] - s[i - 1]);
    }
    l.dc = static_cast<float>(sum / s.size());
    l.meanStep = static_cast<float>(steps / (s.size() - 1));
    return l;
}

// A failed load is recorded but does not end the test, so callers check the result before
// measuring it.
asset_test::Pcm Load(const std::string& path) {
    asset_test::Pcm pcm;
    std::string error;
    EXPECT_TRUE(asset_test::LoadWav(path, pcm, error)) << path << ": " << error;
    EXPECT_EQ(pcm.format, AUDIO_S16LSB) << path;
    return pcm;
}

TEST(SoundAssetTest, EveryClipIsShortCleanAndLoud) {
    const auto cat = asset_test::LoadJson("assets/catalogue.json");
    ASSERT_EQ(cat["sounds"].size(), 18u);
    for (const auto& [field, path] : cat["sounds"].items()) {
        SCOPED_TRACE(field);
        const auto pcm = Load(path);
        ASSERT_FALSE(pcm.samples.empty());
        EXPECT_EQ(pcm.rate, 44100);
        const auto l = Measure(pcm.samples);
        EXPECT_LT(l.peak, kPeakLimit);
        EXPECT_GT(l.peak, 0.2f) << "too quiet to hear over the music";
        EXPECT_LT(std::fabs(l.dc), kDcLimit);
        // Samples holds one channel, so this is under six seconds whatever the channel count.
        EXPECT_LT(pcm.samples.size(), 6u * 44100) << "effects are short";
        EXPECT_LT(std::fabs(pcm.samples.front()), 0.01f) << "starts with a click";
        EXPECT_LT(std::fabs(pcm.samples.back()), 0.01f) << "ends with a click";
    }
}

TEST(SoundAssetTest, EveryTrackIsASeamlessLoopOfHalfAMinute) {
    const auto cat = asset_test::LoadJson("assets/catalogue.json");
    ASSERT_EQ(cat["music"].size(), 4u);
    for (const auto& [name, path] : cat["music"].items()) {
        SCOPED_TRACE(name);
        const auto pcm = Load(path);
        ASSERT_GT(pcm.rate, 0);
        // At 44100 Hz this is 1,323,000 samples.
        EXPECT_GE(pcm.samples.size(), 30u * pcm.rate);
        const auto l = Measure(pcm.samples);
        EXPECT_LT(l.peak, kPeakLimit);
        EXPECT_GT(l.peak, 0.3f);
        EXPECT_LT(std::fabs(l.dc), kDcLimit);
        // The jump from the last sample back to the first may be no larger than the average step
        // inside the track.
        EXPECT_LE(std::fabs(pcm.samples.back() - pcm.samples.front()), l.meanStep)
            << "the loop clicks";
        // The end must flow into the start: the last few hundred samples carry sound, not a fade.
        float tail = 0;
        // The start index is unsigned, so this relies on a track having at least 512 samples.
        for (size_t i = pcm.samples.size() - 512; i < pcm.samples.size(); ++i)
            tail = std::max(tail, std::fabs(pcm.samples[i]));
        EXPECT_GT(tail, 0.01f) << "fades out instead of looping";
    }
}

}  // namespace
