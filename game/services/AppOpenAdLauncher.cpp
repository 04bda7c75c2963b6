/*
 * Forwards the app's life cycle to the app-open ads: the SDK is pumped every frame, its first load
 * waits for initialization, and a resume may show an ad.
 */
#include "game/services/AppOpenAdLauncher.h"

#include "engine/core/Log.h"
#include "game/core/Context.h"
#include "game/services/AppOpenAdManager.h"
#include "platform/appopen/AppOpenAdSdk.h"

namespace game {

void AppOpenAdLauncher::Init() {
    platform::appopen::AppOpenAdSdk::Current().Initialize(
        [] { AppOpenAdManager::Instance().LoadAOA(); });
}

void AppOpenAdLauncher::Update() {
    platform::appopen::AppOpenAdSdk::Current().Update();
}

void AppOpenAdLauncher::OnApplicationPause(bool paused) {
    if (!paused) OnResume();
}

void AppOpenAdLauncher::OnResume() {
    // The flag excuses a single return: it is cleared here, so the next one follows the usual
    // rule.
    if (Context::isRate) {
        Context::isRate = false;
        return;
    }
    if (AppOpenAdManager::ConfigResumeApp && !AppOpenAdManager::ResumeFromAds) {
        engine::Log::Debug("Back in the application: app open ad if one is ready");
        AppOpenAdManager::Instance().ShowAdIfAvailable();
    }
}

}  // namespace game
