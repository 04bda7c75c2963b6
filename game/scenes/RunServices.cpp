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
    if (o.headless) {
        auto sdk = std::make_unique<platform::appopen::ScriptedAppOpenSdk>();
        sdk->dismissAtOnce = true;
        platform::appopen::AppOpenAdSdk::Install(std::move(sdk));
    }
}

}  // namespace game
