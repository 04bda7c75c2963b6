/*
 * Exercises the house ad SDK without the game: loading, showing, closing, rewards and the banner,
 * then the drawn result at two screen ratios. Make builds an SDK whose events are written as words
 * into seen, Run advances the world and then the SDK in steps of 0.1 s, and Take hands over the
 * words gathered since the last call. The order of those words is part of what is checked. An ad
 * has to be loaded, with frames run for its loading time, before it is shown.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/ui/Button.h"
#include "platform/ads/HouseAdSdk.h"

namespace platform::ads {
namespace {

using Words = std::vector<std::string>;

// Settings that leave nothing to chance: each load fills and no display fails. Tests change a
// single rate to provoke one failure, and their Run lengths are chosen around these times.
HouseAdSettings Reliable() {
    HouseAdSettings s;
    s.fillRate = 1;
    s.displayFailureRate = 0;
    s.loadSeconds = 1;
    s.interstitialSeconds = 5;
    s.rewardedSeconds = 15;
    s.rewardedSkipAfterSeconds = 3;
    s.seed = 7;
    return s;
}

class HouseAdSdkTest : public ::testing::Test {
protected:
    // Run leaves the static time scale at 0, so each test starts from a reset.
    void SetUp() override { engine::Time::Reset(); }

    // May be called again within a test to swap in an SDK with other settings; seen is kept, so
    // words not yet taken would carry over.
    void Make(HouseAdSettings settings) {
        sdk = std::make_unique<HouseAdSdk>(settings);
        // The unit name is captured by value because the parameter is gone once add returns, while
        // the handlers live on in the SDK.
        auto add = [this](FullScreenAdEvents& e, std::string unit) {
            e.loaded.Add([this, unit](const AdInfo&) { seen.push_back(unit + " loaded"); });
            e.loadFailed.Add([this, unit](const std::string&, const AdError& error) {
                seen.push_back(unit + " no fill " + std::to_string(error.code));
            });
            e.displayed.Add([this, unit](const AdInfo&) { seen.push_back(unit + " displayed"); });
            e.displayFailed.Add([this, unit](const AdInfo&, const AdError&) {
                seen.push_back(unit + " display failed");
            });
            e.hidden.Add([this, unit](const AdInfo&) { seen.push_back(unit + " hidden"); });
            e.clicked.Add([this, unit](const AdInfo&) { seen.push_back(unit + " clicked"); });
        };
        add(sdk->interstitial, "interstitial");
        add(sdk->rewarded, "video");
        sdk->rewardReceived.Add([this](const AdInfo&) { seen.push_back("reward"); });
    }
    // Frames of 0.1 s while the game is paused: ads run on real time.
    void Run(float seconds) {
        engine::Time::timeScale = 0;
        // The small margin keeps rounding in the summed steps from adding a frame. Lengths between
        // steps round up: 0.85 s takes nine frames, or 0.9 s.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) {
            world.Frame(0.1f);
            // Comes after the world's frame, so the SDK sees the time that frame has just
            // advanced.
            sdk->Update();
        }
    }
    Words Take() { return std::exchange(seen, {}); }

    engine::World world;
    std::unique_ptr<HouseAdSdk> sdk;
    Words seen;
};

TEST_F(HouseAdSdkTest, LoadsTakeTheirTimeAndFillAtTheConfiguredRate) {
    Make(Reliable());
    sdk->LoadInterstitial("i");
    // Nine frames make 0.9 s, just short of the 1 s load; the 0.3 s that follow bring it to 1.2 s
    // and past it.
    Run(0.85f);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(sdk->IsInterstitialReady("i"));
    Run(0.3f);
    EXPECT_EQ(Take(), (Words{"interstitial loaded"}));
    EXPECT_TRUE(sdk->IsInterstitialReady("i"));

    HouseAdSettings never = Reliable();
    never.fillRate = 0;
    Make(never);
    sdk->LoadRewardedAd("r");
    Run(1.2f);
    EXPECT_EQ(Take(), (Words{"video no fill 204"}));

    HouseAdSettings broken = Reliable();
    // The load still succeeds and the failure comes only at the showing, so both words appear and
    // no card is left up.
    broken.displayFailureRate = 1;
    Make(broken);
    sdk->LoadRewardedAd("r");
    Run(1.2f);
    sdk->ShowRewardedAd("r");
    Run(0.2f);
    EXPECT_EQ(Take(), (Words{"video loaded", "video display failed"}));
    EXPECT_FALSE(sdk->view().cardVisible());
}

TEST_F(HouseAdSdkTest, TheInterstitialCardCountsDownBeforeItCanBeClosed) {
    Make(Reliable());
    sdk->LoadInterstitial("i");
    Run(1.2f);
    sdk->ShowInterstitial("i");
    Run(0.2f);
    EXPECT_EQ(Take(), (Words{"interstitial loaded", "interstitial displayed"}));
    EXPECT_TRUE(sdk->view().cardVisible());
    // With the 0.2 s above the card has been up for 4.7 of its 5 s; the 0.5 s after the click
    // bring it to 5.2 s, when the close button appears. Clicking the ad itself does not close it.
    Run(4.5f);
    EXPECT_FALSE(sdk->view().closeVisible());
    sdk->view().actionButton()->onClick();
    Run(0.5f);
    EXPECT_TRUE(sdk->view().closeVisible());
    sdk->view().closeButton()->onClick();
    Run(0.1f);
    EXPECT_EQ(Take(), (Words{"interstitial clicked", "interstitial hidden"}));
    EXPECT_FALSE(sdk->view().cardVisible());
    EXPECT_FALSE(sdk->IsInterstitialReady("i")) << "the game loads the next one";
}

TEST_F(HouseAdSdkTest, ARewardedVideoRewardsOnlyWhenWatchedToTheEndAndHidesEitherWay) {
    Make(Reliable());
    sdk->LoadRewardedAd("r");
    Run(1.2f);
    sdk->ShowRewardedAd("r");
    // The video can be skipped after 3 s: at 2.5 s the button is hidden, at 3.5 s it is there, and
    // closing then is far short of the 15 s that earn the reward.
    Run(2.5f);
    EXPECT_FALSE(sdk->view().closeVisible()) << "not skippable in the first seconds";
    Run(1);
    ASSERT_TRUE(sdk->view().closeVisible());
    sdk->view().closeButton()->onClick();
    Run(0.1f);
    EXPECT_EQ(Take(), (Words{"video loaded", "video displayed", "video hidden"}));

    // A shown ad is used up, so the second showing needs a load of its own.
    sdk->LoadRewardedAd("r");
    Run(1.2f);
    sdk->ShowRewardedAd("r");
    Run(15.2f);
    sdk->view().closeButton()->onClick();
    Run(0.1f);
    // The reward comes before the hidden event, so a listener to hidden can already know whether
    // the video paid.
    EXPECT_EQ(Take(), (Words{"video loaded", "video displayed", "reward", "video hidden"}));
}

TEST_F(HouseAdSdkTest, TheBannerFollowsShowAndHideOnlyOnceCreated) {
    Make(Reliable());
    // Showing a banner that does not exist yet has no effect and is not remembered: after its
    // creation below it is still hidden.
    sdk->ShowBanner("b");
    EXPECT_FALSE(sdk->IsBannerShowing("b"));
    sdk->CreateBanner("b", BannerPosition::BottomCenter);
    sdk->SetBannerBackgroundColor("b", engine::Color::Black());
    EXPECT_FALSE(sdk->view().bannerVisible()) << "hidden until asked for";
    sdk->ShowBanner("b");
    EXPECT_TRUE(sdk->view().bannerVisible());
    sdk->HideBanner("b");
    EXPECT_FALSE(sdk->IsBannerShowing("b"));
    EXPECT_FALSE(sdk->view().bannerVisible());
}

// The card and the banner drawn headless at 16:9 and at a tall phone's 20:9; the PNGs stay in
// the test's build folder for a look by eye.
class HouseAdShotTest : public HouseAdSdkTest,
                        public ::testing::WithParamInterface<std::pair<int, int>> {};

// Expects four bytes per pixel. The first three must be below 50, so their order does not matter,
// and the fourth is ignored. Rows are stepped by pitch, which is in bytes and may be larger than
// the width needs.
bool IsDark(SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return p[0] < 50 && p[1] < 50 && p[2] < 50;
}

TEST_P(HouseAdShotTest, CardAndBannerFillTheScreenAtEveryRatio) {
    auto [width, height] = GetParam();
    auto display = engine::Display::Create({.width = width, .height = height, .headless = true});
    ASSERT_TRUE(display);
    engine::GameObject* cam = world.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    // A bright background, about 102, 178 and 255 in bytes, so a pixel of the bare game can't pass
    // for dark.
    cam->AddComponent<engine::Camera>()->backgroundColor = {0.4f, 0.7f, 1, 1};
    Make(Reliable());
    // The size goes into the file names so the runs at different ratios don't overwrite each
    // other's pictures.
    std::string suffix = std::to_string(width) + "x" + std::to_string(height) + ".png";

    sdk->CreateBanner("b", BannerPosition::BottomCenter);
    sdk->SetBannerBackgroundColor("b", engine::Color::Black());
    sdk->ShowBanner("b");
    Run(0.1f);
    SDL_Surface* shot = display->Capture(world);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(IsDark(shot, 2, height - 4)) << "black on both sides of the banner";
    EXPECT_TRUE(IsDark(shot, width - 3, height - 4));
    // Samples the middle of the banner a fourteenth of the height above the bottom edge: 51 pixels
    // up at 720, 77 at 1080.
    EXPECT_FALSE(IsDark(shot, width / 2, height - height / 14)) << "the banner's content";
    EXPECT_FALSE(IsDark(shot, width / 2, height / 2)) << "the game above it";
    // Capture hands over a surface that the test must free before shot is reused.
    SDL_FreeSurface(shot);
    EXPECT_TRUE(display->SaveScreenshot(world, "house_banner_" + suffix));

    sdk->LoadInterstitial("i");
    sdk->LoadRewardedAd("r");
    // Both ads load side by side, so one wait of 1.2 s covers the two 1 s loads.
    Run(1.2f);
    sdk->ShowInterstitial("i");
    Run(2);
    shot = display->Capture(world);
    EXPECT_TRUE(IsDark(shot, 2, height / 2)) << "the card's shade covers the whole screen";
    SDL_FreeSurface(shot);
    EXPECT_TRUE(display->SaveScreenshot(world, "house_interstitial_" + suffix));
    // Together with the 2 s above this makes 5.5 s, past the 5 s countdown, so the close button
    // can be pressed.
    Run(3.5f);
    sdk->view().closeButton()->onClick();
    sdk->ShowRewardedAd("r");
    // Runs past the 15 s length, so the picture shows the video card in its finished state.
    Run(15.5f);
    EXPECT_TRUE(display->SaveScreenshot(world, "house_rewarded_" + suffix));
}

// Each pair is a width and a height in pixels, and the test runs once for each.
INSTANTIATE_TEST_SUITE_P(Ratios, HouseAdShotTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2400, 1080}));

}  // namespace
}  // namespace platform::ads
