#pragma once

namespace game {

// The "camera" (position and limits) and "level" (map name and size) sections of the headless
// state dump.
void AddLevelDumpSections();

}  // namespace game
