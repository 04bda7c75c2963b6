/*
 * Recolours the price every frame from GameData::coin, so a change in coins shows without a call
 * here. Refuse starts a countdown that Update turns into a sideways sway about restPosition_;
 * StopShake, on expiry or disable, puts the button back there.
 */
#include "game/menus/ShopPrice.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"

namespace game {

bool ShopPrice::Affordable() const {
    return GameData::coin >= numberCoin;
}

void ShopPrice::OnEnable() {
    Update();
}

void ShopPrice::OnDisable() {
    StopShake();
}

void ShopPrice::Refuse() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // A refusal during a shake restarts the countdown but keeps the stored rest position; reading
    // the swayed one would leave the button displaced.
    if (shakeLeft_ <= 0) restPosition_ = rect->anchoredPosition;
    shakeLeft_ = kShakeSeconds;
}

void ShopPrice::StopShake() {
    if (shakeLeft_ <= 0) return;
    shakeLeft_ = 0;
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = restPosition_;
}

void ShopPrice::Update() {
    if (text) text->color = Affordable() ? kAffordable : kTooDear;
    if (shakeLeft_ <= 0) return;
    shakeLeft_ -= engine::Time::unscaledDeltaTime;
    if (shakeLeft_ <= 0) {
        // StopShake returns early at zero or less, so it needs a positive value to restore the
        // position.
        shakeLeft_ = 1;  // StopShake puts it back
        StopShake();
        return;
    }
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // A sway that dies down as the shake ends.
    const float elapsed = kShakeSeconds - shakeLeft_;
    const float fade = shakeLeft_ / kShakeSeconds;
    rect->anchoredPosition = {
        restPosition_.x + kShakeAmplitude * fade * std::sin(elapsed * kShakeFrequency),
        restPosition_.y};
}

}  // namespace game
