#pragma once

#include <cstddef>

#include "engine/core/Template.h"

namespace game {

// The object template "Popup/ConfirmPopup": a canvas above every panel with a shade that keeps
// taps off the screen below, and the UI kit's popup frame holding the title ribbon, the message,
// the yes and no buttons and the round close button at the top right.
struct ConfirmPopupTemplate {
    static constexpr int kSortingOrder = 100;     // above the panels and the HUD
    static constexpr float kButtonSpacing = 290;  // between the yes and no buttons' centres
    static constexpr size_t kMessageCharsPerLine = 36;

    // Made, and findable by name, from the first call on.
    static const engine::Template& Get();
};

}  // namespace game
