#pragma once

namespace engine {
class Template;
}

namespace game {

class MapAssetManager;

// Level gadgets, placed by the map loader at the centre of their cell (the ground's top is half
// a cell below).
struct GadgetTemplates {
    static constexpr float kCell = 0.56f;
    // Finish point: the pole rises ten cells from the ground; the finish (a small castle)
    // stands five cells to its right.
    static constexpr int kPoleCells = 10;
    static constexpr int kFinishCells = 5;
    static constexpr float kTimeMoveFlag = 1.1f;    // seconds
    static constexpr float kFlagSpeed = 4.0f;       // units/s downward
    static constexpr float kSpringPumpTime = 0.2f;  // into the press animation, seconds
    static constexpr float kGiftBox = 0.52f;        // edge of the gift's box, units

    // A spring on the ground: the player stands on it, sinks in and is thrown up.
    static const engine::Template& Spring();
    // The pole with its flag, the pole's foot, the wall that keeps the player from passing
    // the pole, and the finish point.
    static const engine::Template& FinishPoint();
    // A gift box, asleep where the map put it until something touches it; then it drops to
    // the ground and waits for a tap.
    static const engine::Template& Gift();
};

// Puts the gadget templates into the catalogue the map loader builds levels from.
void FillGadgetTemplates(MapAssetManager& catalogue);

}  // namespace game
