#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The level-complete panel after the bonus wheel: the coins picked up, doubled for a video (with
// skin 3's bonus of half as many again), then the rating offer when due, or the next level.
class PanelCompleteWorld : public engine::Behaviour {
public:
    static constexpr int kBonusSkin = 3;

    engine::Text* textCoin = nullptr;
    engine::Button* buttonDoubleCoin = nullptr;
    engine::Button* buttonContinue = nullptr;
    engine::GameObject* panelBonus = nullptr;  // the skin-3 bonus line
    engine::Text* textBonus = nullptr;

    // A rewarded video that doubles the coins picked up.
    void OnClickDouble();
    void OnCompleteVideo();
    void OnVideoFailed();
    // The rating panel when it is due, else the next level.
    void OnClickContinue();
    // Goes on to the level the finish saved.
    void ClosePanel();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
