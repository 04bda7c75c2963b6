#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "game/core/GameTypes.h"

namespace engine {
class Button;
class GameObject;
class Image;
struct Sprite;
}  // namespace engine

namespace game {

// The reward of a gift box, opened after its video with the world frozen: one entry is drawn
// by its tickets, an arrow runs two rounds along the frames and on to it (a coin sound a step,
// in real time), the frame lights up, the reward is granted and the close button shows.
class PanelVideoGift : public engine::Behaviour {
public:
    static constexpr float kStepSeconds = 0.15f;  // real seconds per arrow step
    static constexpr float kShowClose = 0.5f;     // real seconds from the grant to the close
    static constexpr int kRounds = 2;             // full rounds before the drawn frame

    engine::GameObject* arrow = nullptr;           // the pointer moving along the frames
    std::vector<engine::Image*> imageFrameCoin;    // one frame per entry, in the order of items
    engine::Button* buttonClose = nullptr;         // hidden until the reward is granted
    std::shared_ptr<engine::Sprite> spriteActive;  // the drawn frame's look
    std::vector<ItemVideoConfig> items;            // the rewards
    std::vector<int> listItem;                     // the tickets: entry indexes
    int indexItem = -1;  // the arrow's last step: drawn entry + kRounds × entries; -1 undrawn
    engine::Vec2 pos;    // the arrow's start on the canvas; only x moves

    // Fills the tickets, shuffles them and picks one; -1 (and nothing drawn) without tickets.
    int Draw();
    // The entry drawn, or -1 before the draw or when there was nothing to draw.
    int DrawnEntry() const;
    engine::Routine IEGetBonus();
    // Grants the drawn entry (once).
    void ActiveItem();
    void OnClickClose();
    // Shuffles `list` in place, from the end, each element swapped with one at or before it.
    template <class T>
    static void Shuffle(std::vector<T>& list);

    bool granted() const { return granted_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void PlaceArrow(int frame);
    bool started_ = false;
    bool granted_ = false;
};

template <class T>
void PanelVideoGift::Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        int k = engine::Random::Range(0, n);
        --n;
        std::swap(list[k], list[n]);
    }
}

}  // namespace game
