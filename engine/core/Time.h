#pragma once

namespace engine {

// The clocks of the frame loop. Values are written by World::Frame; objects read them and never a
// system clock, so headless runs are deterministic.
struct Time {
    static inline float deltaTime = 0;  // scaled seconds of this frame (or of the fixed step)
    static inline float unscaledDeltaTime = 0;  // real seconds of this frame
    static inline double time = 0;              // scaled seconds since start (game time)
    static inline double unscaledTime = 0;      // unscaled seconds since start
    static inline double realtimeSinceStartup =
        0;                                       // real seconds since start; runs at time scale 0
    static inline float fixedDeltaTime = 0.02f;  // scaled seconds per fixed step
    static inline double fixedTime = 0;          // scaled time of the last fixed step
    static inline float timeScale = 1;           // 0 freezes game time and fixed steps
    static inline float maximumDeltaTime = 1.0f / 3.0f;  // cap of one frame's game time
    static inline int frameCount = 0;
    static inline int targetFrameRate = 60;  // read by the application's main loop
    static inline bool inFixedTimeStep = false;

    static void Reset();
};

}  // namespace engine
