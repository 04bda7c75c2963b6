#pragma once

#include "engine/core/Singleton.h"

namespace game {

// Hands the remote-configuration service's answers (the start-up dependency check, the fetch)
// to the main thread: once a frame, whatever the service's threads finished runs here. Kept
// for the whole run.
class ServiceCallbacks : public engine::PersistentSingleton<ServiceCallbacks> {
protected:
    void Update() override;
};

}  // namespace game
