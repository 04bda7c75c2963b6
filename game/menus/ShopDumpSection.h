#pragma once

namespace game {

// The "shop" section of the headless dump: every shop of the scene (open or not), its coin text
// and, per row, what it shows: owned, in use, and which of use, buy, video and daily show.
void AddShopDumpSection();

}  // namespace game
