/*
 * Queues SDK events and raises them from Update, and holds the one installed SDK, making the
 * house-ad one when none is set.
 */
#include "platform/ads/AdSdk.h"

#include <utility>

#include "platform/ads/AdBuildSettings.h"
#include "platform/ads/HouseAdSdk.h"

namespace platform::ads {
namespace {

std::unique_ptr<AdSdk>& Installed() {
    static std::unique_ptr<AdSdk> sdk;
    return sdk;
}

}  // namespace

void AdSdk::Update() {
    OnUpdate();
    // After the swap, events posted by handlers go into the other vector. Adding to the one being
    // walked could reallocate it and break the loop.
    delivering_.swap(queue_);
    for (auto& event : delivering_)
        event();
    delivering_.clear();
}

void AdSdk::Post(std::function<void()> event) {
    queue_.push_back(std::move(event));
}

AdSdk& AdSdk::Current() {
    auto& sdk = Installed();
    if (!sdk) sdk = std::make_unique<HouseAdSdk>(AdBuildSettings::Get().house);
    return *sdk;
}

bool AdSdk::IsCurrent(const AdSdk* sdk) {
    return sdk && Installed().get() == sdk;
}

// Destroys the previous SDK, so references from Current() end here.
void AdSdk::Install(std::unique_ptr<AdSdk> sdk) {
    Installed() = std::move(sdk);
}

}  // namespace platform::ads
