#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

// The bonus wheel after a finished level, with the world frozen: an arrow runs along the coin
// frames and stops on one, whose amount is added to the coins; a video triples it (seven times
// the amount in all). Closing it opens the level-complete panel.
class PanelFreeCoinController : public engine::Behaviour {
public:
    static constexpr float kStepSeconds = 0.15f;  // real seconds per arrow step
    static constexpr float kShowDouble = 0.5f;    // real seconds from the stop to the offer
    static constexpr float kShowClose = 1;        // real seconds from the offer to the bonus

    engine::GameObject* arrow = nullptr;         // the pointer moving along the frames
    std::vector<engine::Image*> imageFrameCoin;  // the coin frames, left to right
    std::vector<engine::Text*> textCoinBonus;    // each frame's amount label
    std::vector<int> amountCoin;                 // each frame's amount
    engine::Button* buttonDouble = nullptr;      // a video multiplies the bonus
    engine::Button* buttonClose = nullptr;       // close without multiplying
    engine::Button* buttonCloseAfterDouble = nullptr;
    std::shared_ptr<engine::Sprite> spriteActive;  // the winning frame's look
    // Bounds of the number of arrow steps: x inclusive, y exclusive.
    engine::Vec2 rangeRandom{12, 18};
    int coinBonus = 0;  // the bonus won
    int temp = 0;       // arrow steps drawn
    engine::Vec2 pos;   // the arrow's starting point on the canvas

    // The wheel: steps, stop, the double offer, then the bonus and the close button.
    engine::Routine IEGetBonus();
    void OnClickDouble();
    void OnDoubleCoin();
    void OnVideoFailed();
    void OnClickClose();

    // The frame the arrow stops on after `steps` steps along `frames` frames.
    static int WinningFrame(int steps, int frames);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetWheel();
    void PlaceArrow(int frame);
    // Adds the frame's own amount once, however the wheel and the double video interleave.
    void GrantBonus();
    int winningFrame_ = -1;
    int frameAmount_ = 0;  // the winning frame's amount before any double
    bool granted_ = false;
    bool doubled_ = false;
    bool hasPos_ = false;
    std::vector<std::shared_ptr<engine::Sprite>> frameSprites_;  // the frames' own looks
};

}  // namespace game
