/*
 * Puts every clock and frame setting back to the value its declaration in the header starts with.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    time = unscaledTime = realtimeSinceStartup = fixedTime = 0;
    fixedDeltaTime = 0.02f;
    timeScale = 1;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    targetFrameRate = 60;
    inFixedTimeStep = false;
}

}  // namespace engine
