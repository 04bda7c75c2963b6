/*
 * Checks a shared cache of rendered text: equal requests return the same object, a different size
 * or string gets its own, and the number of strings kept is bounded. Both tests use the one
 * instance, so what the first leaves in it is still there for the second.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/FontCache.h"

namespace engine {
namespace {

TEST(FontCacheTest, RendersEachStringAndSizeOnceAndForgetsTheOldestWhenFull) {
    FontCache& cache = FontCache::Instance();
    const std::string font = FontCache::DefaultFontPath();
    auto a = cache.Render(font, 24, "Coins 12");
    ASSERT_TRUE(a);
    EXPECT_GT(a->width(), a->height());
    EXPECT_EQ(cache.Render(font, 24, "Coins 12"), a);
    auto bigger = cache.Render(font, 48, "Coins 12");
    ASSERT_TRUE(bigger);
    EXPECT_NE(bigger, a);
    EXPECT_GT(bigger->height(), a->height());
    auto twoLines = cache.Render(font, 24, "Coins\n12");
    ASSERT_TRUE(twoLines);
    EXPECT_GT(twoLines->height(), a->height() * 3 / 2);

    // A timer shows a new string every second: the cache stays bounded, recent strings stay.
    for (int i = 0; i < static_cast<int>(FontCache::kCapacity) + 50; ++i) {
        cache.Render(font, 24, "Time " + std::to_string(i));
        // Without this repeated use the string would become the oldest entry and be dropped, since
        // the loop renders 50 more strings than fit.
        cache.Render(font, 24, "Coins 12");  // in use every frame
    }
    EXPECT_LE(cache.cachedStrings(), FontCache::kCapacity);
    // `a` keeps the first result alive, so a string rendered anew would have a different address.
    EXPECT_EQ(cache.Render(font, 24, "Coins 12"), a);
    EXPECT_FALSE(cache.Render(font, 24, ""));
}

TEST(FontCacheTest, AMissingFontIsReportedOnceAndDrawsNothing) {
    LogCapture log;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(FontCache::Instance().Render("/nonexistent/font.ttf", 20, "Hello"));
    // Three failed renders give one line, so the failure has to be remembered between calls.
    EXPECT_EQ(log.Count("Cannot open font"), 1);
}

}  // namespace
}  // namespace engine
