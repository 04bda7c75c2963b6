/*
 * Gives the current remote-configuration service its Update call every frame.
 */
#include "game/services/ServiceCallbacks.h"

#include "platform/remoteconfig/RemoteConfigService.h"

namespace game {

void ServiceCallbacks::Update() {
    platform::remoteconfig::RemoteConfigService::Current().Update();
}

}  // namespace game
