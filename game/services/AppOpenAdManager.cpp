/*
 * Loads one app-open ad at a time into ad, shows it on request and loads the next after it is
 * dismissed. A load starts at the tier in tierIndex and moves down a tier on each failure; a
 * success puts the index back to 1. Showing hooks the ad's events to the Handle methods, which
 * keep isShowingAd and ad in step with the screen.
 */
#include "game/services/AppOpenAdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/StateDump.h"
#include "game/services/MaxAdController.h"
#include "platform/ads/AdBuildSettings.h"
#include "platform/appopen/AppOpenAdSdk.h"

namespace game {

namespace po = platform::appopen;

namespace {
// Holding the instance in a pointer lets ResetForTest drop it; the next Instance call then builds
// a new one.
std::unique_ptr<AppOpenAdManager>& Slot() {
    static std::unique_ptr<AppOpenAdManager> instance;
    return instance;
}
const std::string& Tier(size_t i) {
    return platform::ads::AdBuildSettings::Get().appOpenAdUnitIds[i];
}
}  // namespace

const std::string& AppOpenAdManager::ID_TIER_1() {
    return Tier(0);
}
const std::string& AppOpenAdManager::ID_TIER_2() {
    return Tier(1);
}
const std::string& AppOpenAdManager::ID_TIER_3() {
    return Tier(2);
}

AppOpenAdManager& AppOpenAdManager::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<AppOpenAdManager>();
        engine::Log::Debug("AppOpenAdManager created");
    }
    return *slot;
}

void AppOpenAdManager::ResetForTest() {
    Slot().reset();
    // These two rules are static, so they outlive the instance and need their own reset.
    ConfigResumeApp = true;
    ResumeFromAds = false;
}

bool AppOpenAdManager::IsAdAvailable() const {
    // The limit is strict: an ad 3 h 59 min old can be shown, one exactly 4 h old cannot.
    return ad && utcNow() - loadTime < kValidity;
}

void AppOpenAdManager::LoadAOA() {
    // The id is chosen when the load starts; any index other than 2 or 3 means the first tier.
    const std::string& id = tierIndex == 3   ? ID_TIER_3()
                            : tierIndex == 2 ? ID_TIER_2()
                                             : ID_TIER_1();
    engine::Log::Debug("App open ad: loading tier " + std::to_string(tierIndex) + " (" + id + ")");
    ++loadsInFlight_;
    // The manager lives for the process (tests replace it only between runs).
    po::AppOpenAdSdk::Current().Load(
        id, po::ScreenOrientation::LandscapeLeft,
        [this](std::shared_ptr<po::AppOpenAd> loaded, const std::string& error) {
            // Counted down before the result is handled, since a failure may start the next load
            // at once and count it up again.
            --loadsInFlight_;
            if (loaded)
                OnLoaded(std::move(loaded));
            else
                OnLoadFailed(error);
        });
}

void AppOpenAdManager::OnLoadFailed(const std::string& message) {
    engine::Log::Debug("App open ad: tier " + std::to_string(tierIndex) +
                       " failed to load: " + message);
    ++tierIndex;
    // If every unit fails, the index goes 1, 2, 3, 4 and back to 1, and the round ends here. This
    // return is what stops the chain of loads; the next LoadAOA begins again with the first tier.
    if (tierIndex > 3) {
        tierIndex = 1;
        return;
    }
    LoadAOA();
}

void AppOpenAdManager::OnLoaded(std::shared_ptr<po::AppOpenAd> loaded) {
    ad = std::move(loaded);
    tierIndex = 1;
    loadTime = utcNow();
    engine::Log::Debug("App open ad loaded");
    // Only the first successful load of this instance can show itself. The flag is set even if the
    // ad is not shown, for instance because the start-up scene has already gone, so a later load
    // does not pop up in the middle of play.
    if (showFirstOpen) return;
    showFirstOpen = true;
    if (DataManager::ShowFirstOpenAdInGamePlay() == 0 &&
        engine::World::Current().activeScene().name() == "FirstLoadScene")
        ShowAdIfAvailable();
}

// Moves timeStartAds to the given number of seconds before now: at 100 s with a credit of 20 it
// becomes 80, so time counted from it already stands at 20 s. A credit of 0 or less leaves it as
// it was. It is applied when the ad is shown and again on dismissal, so the time spent in the ad
// is not counted on top.
void AppOpenAdManager::GiveInterstitialCredit() const {
    const float credit = DataManager::TimeBonusOpenAdInter();
    if (credit > 0)
        Context::timeStartAds = static_cast<float>(engine::Time::realtimeSinceStartup) - credit;
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!IsAdAvailable() || isShowingAd) return;
    MaxAdController::Instance()->HideBanner();
    po::AppOpenAd& shown = *ad;
    // isShowingAd is set only once the ad is presented, so a second call may reach the same ad
    // before that. Clearing first keeps each handler from being attached, and run, twice.
    shown.dismissed.Clear();
    shown.failedToPresent.Clear();
    shown.presented.Clear();
    shown.impressionRecorded.Clear();
    shown.paid.Clear();
    shown.dismissed.Add([this] { HandleAdDidDismissFullScreenContent(); });
    shown.failedToPresent.Add(
        [this](const std::string& message) { HandleAdFailedToPresentFullScreenContent(message); });
    shown.presented.Add([this] { HandleAdDidPresentFullScreenContent(); });
    shown.impressionRecorded.Add([this] { HandleAdDidRecordImpression(); });
    shown.paid.Add(
        [this](const std::string& currency, int64_t value) { HandlePaidEvent(currency, value); });
    // Comes before Show, so the credit is in place whenever the SDK reports back.
    GiveInterstitialCredit();
    po::AppOpenAdSdk::Current().Show(ad);
}

void AppOpenAdManager::HandleAdDidPresentFullScreenContent() {
    isShowingAd = true;
    engine::Log::Debug("App open ad presented");
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent() {
    engine::Log::Debug("App open ad dismissed");
    isShowingAd = false;
    // An ad is used for one showing. Dropping it makes IsAdAvailable false until the load started
    // below succeeds.
    ad.reset();
    GiveInterstitialCredit();
    LoadAOA();
}

void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent(const std::string& message) {
    engine::Log::Debug("App open ad failed to present: " + message);
    // Lets go of the ad that could not be shown, so a later request does not try it again.
    ad.reset();
}

void AppOpenAdManager::HandleAdDidRecordImpression() {
    engine::Log::Debug("App open ad impression recorded");
}

void AppOpenAdManager::HandlePaidEvent(const std::string& currencyCode, int64_t valueMicros) {
    engine::Log::Debug("App open ad paid: " + currencyCode + " " + std::to_string(valueMicros));
}

nlohmann::json AppOpenAdManager::Dump() {
    // Instance creates the manager if there is none, so a dump works before any ad was asked for
    // and then reports the defaults.
    AppOpenAdManager& m = Instance();
    return {{"adLoaded", static_cast<bool>(m.ad)},
            {"isAdAvailable", m.IsAdAvailable()},
            {"isShowingAd", m.isShowingAd},
            {"showFirstOpen", m.showFirstOpen},
            {"tierIndex", m.tierIndex},
            {"loading", m.loadsInFlight_ > 0},
            {"ConfigResumeApp", ConfigResumeApp},
            {"ResumeFromAds", ResumeFromAds}};
}

void AppOpenAdManager::AddDumpSection() {
    // The game:: prefix is needed: without it the name would find this member function, which
    // takes no arguments.
    game::AddDumpSection("appOpenAd", [](nlohmann::json& out) { out = Dump(); });
}

}  // namespace game
