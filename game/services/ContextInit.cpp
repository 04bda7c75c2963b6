// Context's start-up operation lives with the start-up code: it is the one place that knows the
// order in which the application's services come up.

#include "engine/core/Time.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "game/services/MaxAdController.h"

namespace game {

namespace {
constexpr int kTargetFrameRate = 300;
}

void Context::Init() {
    if (isInit) return;
    isInit = true;
    engine::Time::targetFrameRate = kTargetFrameRate;
    GameData::LoadData();
    MaxAdController::Instance()->LoadAd();
}

}  // namespace game
