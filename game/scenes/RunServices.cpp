#include "game/scenes/RunServices.h"

#include <memory>

#include "game/scenes/HeadlessDriver.h"
#include "game/services/BuildSettings.h"
#include "platform/appopen/ScriptedAppOpenSdk.h"
#include "platform/remoteconfig/JsonFileRemoteConfig.h"

namespace game {

void ConfigureServices(const RunOptions& o) {
    if (o.cheats) BuildSettings::SetCheats(true);
    if (!o.remoteConfigFile.empty())
        platform::remoteconfig::JsonFileRemoteConfig::SetSourceOverride(o.remoteConfigFile);
    // A run with seeded house ads has its app-open cards from the driver, seeded alike.
    if (o.headless && !o.houseAdSeed) {
        auto sdk = std::make_unique<platform::appopen::ScriptedAppOpenSdk>();
        sdk->dismissAtOnce = true;
        platform::appopen::AppOpenAdSdk::Install(std::move(sdk));
    }
}

}  // namespace game
