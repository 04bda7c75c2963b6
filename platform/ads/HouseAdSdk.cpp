/*
 * Plays the part of an ad network with the game's own card and banner. A load is a timer followed
 * by a random roll, a show opens the card, and OnUpdate moves both along once a frame. Clicks and
 * closes come back from the view through callbacks set in the constructor. Results leave through
 * Post, so the game hears of them from Update and not inside its own call.
 */
#include "platform/ads/HouseAdSdk.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace platform::ads {
namespace {

constexpr const char* kNetwork = "House";

}  // namespace

// A seed of 0 draws one from the system, so runs differ; any other value repeats the same rolls as
// long as the calls come in the same order.
HouseAdSdk::HouseAdSdk(HouseAdSettings settings)
    : settings_(settings), random_(settings.seed ? settings.seed : std::random_device{}()) {
    view_.onClose = [this] { CloseCard(); };
    view_.onClick = [this] { ClickCard(); };
    view_.onBannerClick = [this] {
        // The unit id is read when the event is delivered, not at the click.
        if (!bannerUnit_.empty())
            Post([this] { banner.clicked(AdInfo{bannerUnit_, kNetwork, 0}); });
    };
}

void HouseAdSdk::InitializeSdk() {
    Post([this] { initialized(); });
}

// Draws from 0 up to 1, so a chance of 0 never succeeds and 0.25 does about one time in four. Each
// call advances the generator, whatever the chance.
bool HouseAdSdk::Roll(float chance) {
    return std::uniform_real_distribution<float>(0, 1)(random_) < chance;
}

// There is one slot per kind of ad, not per unit id. A ready ad is announced again without a wait,
// and a new request during a load only replaces the id that the answer will carry.
void HouseAdSdk::Load(UnitState& unit, FullScreenAdEvents& events, const std::string& adUnitId) {
    unit.id = adUnitId;
    if (unit.ready) {
        Post([&events, adUnitId] { events.loaded(AdInfo{adUnitId, kNetwork, 0}); });
        return;
    }
    if (unit.loading) return;  // the load under way answers for both requests
    unit.loading = true;
    // With loadSeconds at 1, a load asked for at 20.0 s is answered by the first update at or
    // after 21.0 s.
    unit.readyAt = engine::Time::realtimeSinceStartup + settings_.loadSeconds;
}

void HouseAdSdk::AnswerLoad(UnitState& unit, FullScreenAdEvents& events) {
    if (!unit.loading || engine::Time::realtimeSinceStartup < unit.readyAt) return;
    unit.loading = false;
    // The id is copied because a handler that runs earlier may start another load and change
    // unit.id. `events` can go by reference: it is a member of this SDK, as the queue is.
    std::string id = unit.id;
    if (Roll(settings_.fillRate)) {
        unit.ready = true;
        Post([&events, id] { events.loaded(AdInfo{id, kNetwork, 0}); });
    } else {
        Post([&events, id] { events.loadFailed(id, AdError{kNoFill, "No fill"}); });
    }
}

// Runs before Update hands out the queue, so what is posted here is delivered in the same frame.
void HouseAdSdk::OnUpdate() {
    AnswerLoad(interstitial_, interstitial);
    AnswerLoad(rewarded_, rewarded);
    if (showing_.active) TickCard(engine::Time::unscaledDeltaTime);
    // A new world (tests, a restart) has none of the old view: put the banner back.
    if (bannerVisible_ && !view_.bannerVisible()) view_.SetBanner(true, bannerBackground_);
}

void HouseAdSdk::LoadInterstitial(const std::string& adUnitId) {
    Load(interstitial_, interstitial, adUnitId);
}

bool HouseAdSdk::IsInterstitialReady(const std::string&) const {
    return interstitial_.ready;
}

void HouseAdSdk::ShowInterstitial(const std::string& adUnitId) {
    Show(Kind::Interstitial, interstitial_, interstitial, adUnitId);
}

void HouseAdSdk::LoadRewardedAd(const std::string& adUnitId) {
    Load(rewarded_, rewarded, adUnitId);
}

bool HouseAdSdk::IsRewardedAdReady(const std::string&) const {
    return rewarded_.ready;
}

void HouseAdSdk::ShowRewardedAd(const std::string& adUnitId) {
    Show(Kind::Rewarded, rewarded_, rewarded, adUnitId);
}

void HouseAdSdk::Show(Kind kind, UnitState& unit, FullScreenAdEvents& events,
                      const std::string& adUnitId) {
    AdInfo info{adUnitId, kNetwork, 0};
    // An ad refused because another is on screen stays ready and can be shown later.
    if (!unit.ready || showing_.active) {
        Post([&events, info] { events.displayFailed(info, AdError{kAdNotReady, "not ready"}); });
        return;
    }
    // Cleared before the roll, so a show that fails also uses the ad up and a new load is needed.
    unit.ready = false;  // a shown ad is used up; the game loads the next one
    if (Roll(settings_.displayFailureRate)) {
        Post([&events, info] {
            events.displayFailed(info, AdError{kDisplayFailed, "the ad could not be shown"});
        });
        return;
    }
    showing_ = Showing{true, kind, info, 0, false};
    view_.ShowCard(kind);
    // A tick of zero seconds gives the card its countdown and close state at once instead of on
    // the next frame.
    TickCard(0);
    Post([&events, info] {
        events.displayed(info);
        events.revenuePaid(info);
    });
}

void HouseAdSdk::TickCard(float seconds) {
    showing_.elapsed += seconds;
    HouseAdView::CardState state;
    if (showing_.kind == Kind::Interstitial) {
        float length = settings_.interstitialSeconds;
        state.secondsLeft = std::max(0.0f, length - static_cast<float>(showing_.elapsed));
        state.progress = length > 0 ? static_cast<float>(showing_.elapsed) / length : 1;
        state.closeAllowed = showing_.elapsed >= length;
    } else {
        float length = settings_.rewardedSeconds;
        // The flag makes the reward a single event, though elapsed stays past the length until the
        // card is closed.
        if (!showing_.rewardEarned && showing_.elapsed >= length) {
            showing_.rewardEarned = true;
            AdInfo info = showing_.info;
            Post([this, info] { rewardReceived(info); });
        }
        state.secondsLeft = std::max(0.0f, length - static_cast<float>(showing_.elapsed));
        state.progress = length > 0 ? static_cast<float>(showing_.elapsed) / length : 1;
        // An earned reward unlocks the close button even if the skip time is set longer than the
        // video.
        state.closeAllowed =
            showing_.rewardEarned || showing_.elapsed >= settings_.rewardedSkipAfterSeconds;
        state.rewardEarned = showing_.rewardEarned;
    }
    view_.UpdateCard(state);
}

void HouseAdSdk::CloseCard() {
    if (!showing_.active) return;
    // Cleared first, so a second close does nothing. A reward was queued by an earlier tick and
    // therefore reaches the game before `hidden`.
    showing_.active = false;
    view_.HideCard();
    FullScreenAdEvents& events = EventsOf(showing_.kind);
    AdInfo info = showing_.info;
    Post([&events, info] { events.hidden(info); });
}

// A click is only reported; the card stays open and its countdown goes on.
void HouseAdSdk::ClickCard() {
    if (!showing_.active) return;
    FullScreenAdEvents& events = EventsOf(showing_.kind);
    AdInfo info = showing_.info;
    Post([&events, info] { events.clicked(info); });
}

// The banner skips the load timer and the fill roll, and the position is not used. It stays out of
// sight until ShowBanner.
void HouseAdSdk::CreateBanner(const std::string& adUnitId, BannerPosition) {
    bannerUnit_ = adUnitId;
    Post([this, adUnitId] { banner.loaded(AdInfo{adUnitId, kNetwork, 0}); });
}

void HouseAdSdk::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    if (adUnitId != bannerUnit_) return;
    // Kept while the banner is hidden too, so the next ShowBanner uses it.
    bannerBackground_ = color;
    if (bannerVisible_) view_.SetBanner(true, bannerBackground_);
}

void HouseAdSdk::ShowBanner(const std::string& adUnitId) {
    // The empty test matters before CreateBanner, when an empty id would equal the empty
    // bannerUnit_.
    if (adUnitId != bannerUnit_ || bannerUnit_.empty()) return;
    bannerVisible_ = true;
    view_.SetBanner(true, bannerBackground_);
}

void HouseAdSdk::HideBanner(const std::string& adUnitId) {
    if (adUnitId != bannerUnit_) return;
    // Must be cleared, or OnUpdate would put the banner back on the next frame.
    bannerVisible_ = false;
    view_.SetBanner(false, bannerBackground_);
}

bool HouseAdSdk::IsBannerShowing(const std::string& adUnitId) const {
    return bannerVisible_ && adUnitId == bannerUnit_;
}

}  // namespace platform::ads
