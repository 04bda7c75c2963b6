#pragma once

namespace game::startup {

// The steps of Context::Init, in its order. Each stands alone, so start-up work can be moved
// (for an earlier first frame) without untangling the others.

// Asks the configuration service whether it can run, on its own thread, and back on the main
// thread stores the answer and starts the services (Context::InitializeServices) when it can.
void StartDependencyCheck();
void SetTargetFrameRate();
// Replaces every pending reminder notification with a fresh series.
void ScheduleNotifications();
void LoadSavedProgress();
void StartAds();
void StartAppOpenAds();

}  // namespace game::startup
