#pragma once

namespace game {

// "gift": the level's gift boxes (where, woken, taken) and the gift's reward panel (shown, the
// entry drawn, the arrow's steps, granted).
void AddGiftDumpSection();

}  // namespace game
