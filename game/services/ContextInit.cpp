// Context's start-up operations live with the start-up code: it is the one place that knows
// the order in which the application's services come up.

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "game/services/AppOpenAdLauncher.h"
#include "game/services/MaxAdController.h"
#include "game/services/NotificationController.h"
#include "game/services/RemoteConfigController.h"
#include "game/services/ServiceCallbacks.h"
#include "game/services/StartupSteps.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace game {

namespace rc = platform::remoteconfig;

namespace {

constexpr int kTargetFrameRate = 300;

void OnDependencyStatus(rc::DependencyStatus status) {
    Context::dependencyStatus = static_cast<DependencyStatus>(status);
    if (status == rc::DependencyStatus::Available) {
        Context::InitializeServices();
        return;
    }
    engine::Log::Error(std::string("Could not resolve all service dependencies: ") +
                       rc::DependencyStatusName(status));
}

}  // namespace

namespace startup {

void StartDependencyCheck() {
    ServiceCallbacks::Instance();  // delivers the answers below on the main thread
    rc::RemoteConfigService::Current().CheckDependencies([](rc::DependencyStatus status) {
        if (status == rc::DependencyStatus::Available) {
            OnDependencyStatus(status);
            return;
        }
        rc::RemoteConfigService::Current().FixDependencies(
            [] { rc::RemoteConfigService::Current().CheckDependencies(OnDependencyStatus); });
    });
}

void SetTargetFrameRate() {
    engine::Time::targetFrameRate = kTargetFrameRate;
}

void ScheduleNotifications() {
    NotificationController::ScheduleSeries();
}

void LoadSavedProgress() {
    GameData::LoadData();
}

void StartAds() {
    MaxAdController::Instance()->LoadAd();
}

void StartAppOpenAds() {
    AppOpenAdLauncher::Instance()->Init();
}

}  // namespace startup

void Context::Init() {
    if (isInit) return;
    isInit = true;
    // The steps after the check do not wait for it: remote values reach the store only after
    // this start-up used the stored ones.
    startup::StartDependencyCheck();
    startup::SetTargetFrameRate();
    startup::ScheduleNotifications();
    startup::LoadSavedProgress();
    startup::StartAds();
    startup::StartAppOpenAds();
}

void Context::InitializeServices() {
    servicesInitialized = true;
    RemoteConfigController::FetchData();
}

}  // namespace game
