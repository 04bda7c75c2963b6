#pragma once

namespace game {

// The edges of play that enemies, items and leaping hazards share: below the fall-out height, or
// more than a margin behind the view's left border, an object leaves play.
struct PlayArea {
    static constexpr float kFallOutHeight = -10;
    static constexpr float kBehindBorderMargin = 5;

    // True when `x` lies more than the margin left of the level's left border. False when the
    // scene has no level (a test scene without a map loader).
    static bool IsBehindLeftBorder(float x);
};

}  // namespace game
