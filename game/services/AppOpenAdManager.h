#pragma once

namespace game {

// The app-open ads. For now only the flag the mediation ads drive: while a full-screen ad of
// the ad controller is up, a return to the application comes from that ad and must not bring
// an app-open ad.
class AppOpenAdManager {
public:
    static inline bool ResumeFromAds = false;
};

}  // namespace game
