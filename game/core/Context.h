#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/GameTypes.h"
#include "platform/clock/LocalDateTime.h"

namespace game {

// Values shared by every scene for the whole process; none of them is saved.
class Context {
public:
    // The next "MainGame" load places the player at the pipe exit named by pipeString instead of
    // the level start.
    static inline bool isOutPipe = false;
    static inline std::string pipeString;  // that pipe exit, or the level the player came from
    static inline int coinCollect = 0;     // coins picked up, paid out at the level end
    // Real-time seconds when the interstitial interval last started.
    static inline float timeStartAds = 0;
    // Game time (seconds since start) from which the next free-coin video may be asked for.
    static inline float nextTimeFreeCoin = 0;
    // Won-level counts at which the rating panel is offered.
    static inline std::vector<int> indexRate{3, 5, 7, 9, 12};
    static inline bool isInit = false;  // start-up initialisation has run in this process
    // When set, the next return to the application shows no app-open ad (and clears it).
    static inline bool isRate = false;
    // Result of the start-up service check; empty until the check has answered.
    static inline std::optional<DependencyStatus> dependencyStatus;
    static inline bool servicesInitialized = false;
    // Callbacks of the rewarded video in progress; empty when none.
    static inline std::function<void()> CallbackVideoSuccess;
    static inline std::function<void()> CallbackVideoFailed;
    // Day of the last daily-reward claim as read by GetLastTimeClaimed (the earliest date when
    // none was stored or it did not parse).
    static inline platform::LocalDateTime lastTimeClaimReward;
    static inline bool hasDailyReward = false;  // a daily reward may be claimed now
    static inline int indexDailyGift = 0;       // the daily reward to show or claim

    // Starts the application once per process: the service check (which starts remote
    // configuration when it succeeds), the frame rate, the notifications, the saved progress,
    // the ads and the app-open ads. Defined with the start-up code (game/services), which
    // every caller links.
    static void Init();
    // Marks the services started and starts the remote-configuration fetch.
    static void InitializeServices();
    // The rewarded-video contract and the rating thresholds; defined with the ad controller
    // (game/services), which every caller links.
    // Shows a rewarded video for the offer `reason`; exactly one callback runs for a video that
    // was shown (success when watched to the end), none when no video was ready.
    static void ShowVideoAds(const std::string& reason, std::function<void()> callbackSuccess,
                             std::function<void()> callbackFailed);
    static void HandleVideoReward(ShowResult result);
    // Replaces indexRate from ":"-separated numbers (0 for a piece that is not one, no repeats).
    static void SetIndexRate(const std::string& value);
    // Works out from "LastTimeClaimed", "IndexDailyGift" and the trusted clock whether a daily
    // reward is open (a calendar day or more since the last claim) and which entry is today's.
    static void GetLastTimeClaimed();
    // Records one claim: the count in "IndexDailyGift" moves on by one and today's date (on the
    // trusted clock) goes into "LastTimeClaimed".
    static void ClaimDailyReward();
};

}  // namespace game
