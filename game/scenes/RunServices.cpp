#include "game/scenes/RunServices.h"

#include <memory>

#include "game/scenes/HeadlessDriver.h"
#include "game/services/BuildSettings.h"
#include "platform/ads/AdBuildSettings.h"
#include "platform/appopen/HouseAppOpenSdk.h"
#include "platform/appopen/ScriptedAppOpenSdk.h"
#include "platform/remoteconfig/JsonFileRemoteConfig.h"

namespace game {

void ConfigureServices(const RunOptions& o) {
    if (o.cheats) BuildSettings::SetCheats(true);
    if (!o.remoteConfigFile.empty())
        platform::remoteconfig::JsonFileRemoteConfig::SetSourceOverride(o.remoteConfigFile);
    if (o.houseAdSeed) {
        // A window run and its replay roll the app-open cards the same way as the interstitials:
        // on the run's own clock, from the seed the replay carries.
        platform::ads::HouseAdSettings house = platform::ads::AdBuildSettings::Get().house;
        house.seed = *o.houseAdSeed;
        platform::appopen::AppOpenAdSdk::Install(
            std::make_unique<platform::appopen::HouseAppOpenSdk>(house));
    } else if (o.headless) {
        auto sdk = std::make_unique<platform::appopen::ScriptedAppOpenSdk>();
        sdk->dismissAtOnce = true;
        platform::appopen::AppOpenAdSdk::Install(std::move(sdk));
    }
}

}  // namespace game
