#pragma once

namespace game {

// The "player" section of the headless state dump: position, collider bounds, power state,
// flags and the body's contacts.
void AddPlayerDumpSection();

}  // namespace game
