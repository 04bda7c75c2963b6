// Context's rewarded-video contract and rating thresholds live with the ad controller they use.

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "game/core/Context.h"
#include "game/menus/ConfirmPopup.h"
#include "game/services/FBAnalytics.h"
#include "game/services/MaxAdController.h"

namespace game {
namespace {

// A message with a single button and no callbacks.
void Notify(const std::string& title, const std::string& message, const std::string& button) {
    ConfirmPopup::Init()->ShowPopup(title, message, {}, {}, button, {}, {}, false, false);
}

// A decimal integer with an optional sign and surrounding spaces; 0 for anything else.
int ParseOrZero(std::string_view piece) {
    while (!piece.empty() && piece.front() == ' ')
        piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ')
        piece.remove_suffix(1);
    if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') piece.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return ec == std::errc() && end == piece.data() + piece.size() ? value : 0;
}

}  // namespace

void Context::ShowVideoAds(const std::string& reason, std::function<void()> callbackSuccess,
                           std::function<void()> callbackFailed) {
    MaxAdController* ads = MaxAdController::Instance();
    if (!ads->CheckVideoRewardReady()) {
        Notify("Notice", "Video not available now. Wait a second and Try again!", {});
        return;
    }
    FBAnalytics::LogVideoAd(reason);
    CallbackVideoSuccess = std::move(callbackSuccess);
    CallbackVideoFailed = std::move(callbackFailed);
    ads->ShowVideoReward(&Context::HandleVideoReward);
}

void Context::HandleVideoReward(ShowResult result) {
    // Copied: a callback may ask for the next video, which replaces the stored pair.
    std::function<void()> callback;
    switch (result) {
        case ShowResult::Finished:
            callback = CallbackVideoSuccess;
            break;
        case ShowResult::Skipped:
            Notify("Notice", "you have to watch until ending video", "OK");
            callback = CallbackVideoFailed;
            break;
        case ShowResult::Failed:
            Notify("Error", "Watching ad failed. Try again!", "OK");
            callback = CallbackVideoFailed;
            break;
    }
    if (callback) callback();
}

void Context::SetIndexRate(const std::string& value) {
    std::vector<int> list;
    std::string_view rest = value;
    while (true) {
        size_t colon = rest.find(':');
        int number = ParseOrZero(rest.substr(0, colon));
        if (std::find(list.begin(), list.end(), number) == list.end()) list.push_back(number);
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    indexRate = std::move(list);
}

}  // namespace game
