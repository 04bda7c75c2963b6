#pragma once

namespace game {

// The "hud" (texts, timer, revives, pause) and "panels" (the in-game panels shown and the
// offers counted) sections of the headless state dump.
void AddGameplayDumpSections();

}  // namespace game
