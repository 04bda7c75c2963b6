#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// A shop's buy button with its price: the price reads grey while the coins do not reach it, and
// a refused tap shakes the button, so the tap is not taken for a dead button. Runs on real time,
// since a shop in a level is open over a frozen world.
class ShopPrice : public engine::Behaviour {
public:
    static constexpr float kShakeSeconds = 0.35f;
    static constexpr float kShakeAmplitude = 10;  // canvas units
    static constexpr float kShakeFrequency = 28;  // radians per second
    static constexpr engine::Color kAffordable{1, 1, 1, 1};
    static constexpr engine::Color kTooDear{0.45f, 0.32f, 0.26f, 1};

    engine::Text* text = nullptr;  // the price, recoloured
    int numberCoin = 0;

    bool Affordable() const;
    // The refused-purchase shake.
    void Refuse();
    bool IsShaking() const { return shakeLeft_ > 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StopShake();
    float shakeLeft_ = 0;
    engine::Vec2 restPosition_;
};

}  // namespace game
