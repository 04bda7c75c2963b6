/*
 * Holds the process-wide SDK and the queue that Update drains, with OnUpdate run first so that
 * what it posts goes out in the same call.
 */
#include "platform/appopen/AppOpenAdSdk.h"

#include "platform/ads/AdBuildSettings.h"
#include "platform/appopen/HouseAppOpenSdk.h"

namespace platform::appopen {
namespace {
std::unique_ptr<AppOpenAdSdk>& Installed() {
    static std::unique_ptr<AppOpenAdSdk> sdk;
    return sdk;
}
}  // namespace

void AppOpenAdSdk::Update() {
    OnUpdate();
    std::vector<std::function<void()>> events;
    // Taken out before running, so an event that posts another leaves it for the next Update.
    events.swap(queue_);
    for (auto& event : events)
        event();
}

void AppOpenAdSdk::Post(std::function<void()> event) {
    queue_.push_back(std::move(event));
}

AppOpenAdSdk& AppOpenAdSdk::Current() {
    auto& sdk = Installed();
    if (!sdk) sdk = std::make_unique<HouseAppOpenSdk>(ads::AdBuildSettings::Get().house);
    return *sdk;
}

void AppOpenAdSdk::Install(std::unique_ptr<AppOpenAdSdk> sdk) {
    Installed() = std::move(sdk);
}

}  // namespace platform::appopen
