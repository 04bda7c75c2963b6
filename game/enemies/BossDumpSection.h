#pragma once

namespace game {

// The "boss" section of the headless state dump: where the castle's boss is and how it fares.
void AddBossDumpSection();

}  // namespace game
