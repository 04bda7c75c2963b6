/*
 * Turns script text into settings and replays them as ad events. Apply splits the text into
 * commands, and ApplyLine writes each one into the public unit and outcome fields that the load
 * and show methods later read. Events are handed to Post rather than raised inside the call. A
 * load decides its result when its posted callback runs, whereas a show reads the ready flag and
 * the outcome at once, so a script change between call and callback affects just the load.
 */
#include "platform/ads/ScriptedAdSdk.h"

#include <charconv>
#include <sstream>

#include "engine/core/Time.h"

namespace platform::ads {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The words of a command, lower case, single spaces.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) {
        for (char& c : w)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        words.push_back(w);
    }
    return words;
}

bool ParseCount(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole word must be a number: "3x" stops at the x and is refused, "-1" parses but fails
    // the range test, and a value too big for int sets ec.
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

}  // namespace

std::unique_ptr<ScriptedAdSdk> ScriptedAdSdk::FromScript(std::string_view script,
                                                         std::string& error) {
    auto sdk = std::make_unique<ScriptedAdSdk>();
    if (!sdk->Apply(script, error)) return nullptr;
    return sdk;
}

bool ScriptedAdSdk::Apply(std::string_view script, std::string& error) {
    int number = 0;
    while (!script.empty()) {
        size_t end = script.find_first_of("\n;");
        std::string_view line = Trim(script.substr(0, end));
        // After the last command end is npos, and end + 1 would wrap to 0 and take the same text
        // again without end.
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        // Counted before blank and comment commands are passed over, so in "video ready;;foo" the
        // error names command 3.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        if (!ApplyLine(line)) {
            error = "ad script command " + std::to_string(number) + " not understood: \"" +
                    std::string(line) + "\"";
            return false;
        }
    }
    return true;
}

bool ScriptedAdSdk::ApplyLine(std::string_view line) {
    std::vector<std::string> w = Words(line);
    if (w.empty()) return true;
    Unit* unit = w[0] == "video"          ? &rewardedUnit
                 : w[0] == "interstitial" ? &interstitialUnit
                                          : nullptr;
    std::string rest;  // the command after its unit word
    for (size_t i = unit ? 1 : 0; i < w.size(); ++i)
        rest += (rest.empty() ? "" : " ") + w[i];
    if (unit && rest == "ready") {
        SetReady(*unit, true);
    } else if (unit && rest == "not ready") {
        SetReady(*unit, false);
        // SetReady(false) leaves fill alone, so without this the next load could succeed and make
        // the unit ready again.
        unit->fill = false;
    } else if (unit == &rewardedUnit && rest == "finished") {
        videoOutcome = VideoOutcome::Finished;
    } else if (unit == &rewardedUnit && rest == "skipped") {
        videoOutcome = VideoOutcome::Skipped;
    } else if (unit == &rewardedUnit && rest == "failed") {
        videoOutcome = VideoOutcome::Failed;
    } else if (unit == &interstitialUnit && rest == "closed") {
        interstitialOutcome = InterstitialOutcome::Closed;
    } else if (unit == &interstitialUnit && rest == "failed") {
        interstitialOutcome = InterstitialOutcome::Failed;
    } else {
        return ApplyLoadFailures(unit, w);
    }
    return true;
}

bool ScriptedAdSdk::ApplyLoadFailures(Unit* unit, const std::vector<std::string>& w) {
    // Index where "load" must stand: "load fail 2" has 3 words from 0 and sets both units, "video
    // load fail 2" has 4 with "load" at 1 and sets one. The count replaces the earlier one, so 0
    // cancels pending failures.
    size_t at = unit ? 1 : 0;
    int count = 0;
    if (w.size() != at + 3 || w[at] != "load" || w[at + 1] != "fail" ||
        !ParseCount(w[at + 2], count))
        return false;
    for (Unit* u : {&interstitialUnit, &rewardedUnit})
        if (!unit || unit == u) u->failuresLeft = count;
    return true;
}

void ScriptedAdSdk::SetReady(Unit& unit, bool ready) {
    unit.ready = ready;
    if (ready) unit.fill = true;
}

void ScriptedAdSdk::InitializeSdk() {
    initializeRequested = true;
    Post([this] { initialized(); });
}

void ScriptedAdSdk::Load(Unit& unit, FullScreenAdEvents& events, const std::string& adUnitId) {
    unit.loadTimes.push_back(engine::Time::time);
    // The id is copied because the caller's string may be gone by then; unit and events belong to
    // this object, so references do.
    Post([this, &unit, &events, adUnitId] {
        // Scripted failures go first, whatever fill says: with failuresLeft 1 and fill false, the
        // first load gets the scripted error and the second "No fill".
        if (unit.failuresLeft > 0) {
            --unit.failuresLeft;
            events.loadFailed(adUnitId, AdError{kScriptedFailure, "scripted load failure"});
        } else if (!unit.fill) {
            events.loadFailed(adUnitId, AdError{kNoFill, "No fill"});
        } else {
            // Set before the event, so a handler of loaded can already show the ad.
            unit.ready = true;
            events.loaded(AdInfo{adUnitId, "Scripted", 0});
        }
    });
}

void ScriptedAdSdk::LoadInterstitial(const std::string& adUnitId) {
    Load(interstitialUnit, interstitial, adUnitId);
}

bool ScriptedAdSdk::IsInterstitialReady(const std::string&) const {
    return interstitialUnit.ready;
}

void ScriptedAdSdk::ShowInterstitial(const std::string& adUnitId) {
    ++interstitialUnit.shows;
    AdInfo info{adUnitId, "Scripted", 0};
    if (!interstitialUnit.ready) {
        Post([this, info] { interstitial.displayFailed(info, AdError{kAdNotReady, "not ready"}); });
        return;
    }
    // Used up before the outcome is looked at, so a scripted display failure costs the ad too and
    // another load is needed.
    interstitialUnit.ready = false;
    PlayInterstitial(info);
}

void ScriptedAdSdk::PlayInterstitial(const AdInfo& info) {
    if (interstitialOutcome == InterstitialOutcome::Failed) {
        Post([this, info] {
            interstitial.displayFailed(info, AdError{kDisplayFailed, "scripted display failure"});
        });
        return;
    }
    Post([this, info] { interstitial.displayed(info); });
    Post([this, info] { interstitial.revenuePaid(info); });
    Post([this, info] { interstitial.hidden(info); });
}

void ScriptedAdSdk::LoadRewardedAd(const std::string& adUnitId) {
    Load(rewardedUnit, rewarded, adUnitId);
}

bool ScriptedAdSdk::IsRewardedAdReady(const std::string&) const {
    return rewardedUnit.ready;
}

void ScriptedAdSdk::ShowRewardedAd(const std::string& adUnitId) {
    ++rewardedUnit.shows;
    AdInfo info{adUnitId, "Scripted", 0};
    if (!rewardedUnit.ready) {
        Post([this, info] { rewarded.displayFailed(info, AdError{kAdNotReady, "not ready"}); });
        return;
    }
    rewardedUnit.ready = false;
    PlayVideo(info);
}

void ScriptedAdSdk::PlayVideo(const AdInfo& info) {
    if (videoOutcome == VideoOutcome::Failed) {
        Post([this, info] {
            rewarded.displayFailed(info, AdError{kDisplayFailed, "scripted display failure"});
        });
        return;
    }
    Post([this, info] { rewarded.displayed(info); });
    Post([this, info] { rewarded.revenuePaid(info); });
    // Posted between displayed and hidden, so the reward is queued ahead of the close. A skipped
    // video still posts revenue and hidden, just no reward.
    if (videoOutcome == VideoOutcome::Finished) Post([this, info] { rewardReceived(info); });
    Post([this, info] { rewarded.hidden(info); });
}

void ScriptedAdSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    // Ties the banner to this one id: show and hide ignore others, and the query answers false for
    // them. Creating it doesn't make it visible.
    bannerUnit = adUnitId;
    bannerPosition = position;
    Post([this, adUnitId] { banner.loaded(AdInfo{adUnitId, "Scripted", 0}); });
}

void ScriptedAdSdk::SetBannerBackgroundColor(const std::string&, engine::Color color) {
    bannerBackground = color;
}

void ScriptedAdSdk::ShowBanner(const std::string& adUnitId) {
    if (adUnitId == bannerUnit) bannerShowing = true;
}

void ScriptedAdSdk::HideBanner(const std::string& adUnitId) {
    if (adUnitId == bannerUnit) bannerShowing = false;
}

bool ScriptedAdSdk::IsBannerShowing(const std::string& adUnitId) const {
    return bannerShowing && adUnitId == bannerUnit;
}

}  // namespace platform::ads
