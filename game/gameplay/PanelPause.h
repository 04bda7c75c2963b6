#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
struct Sprite;
}  // namespace engine

namespace game {

// The pause panel: rate the game, switch sound, go home, or resume. Opened by GUIManager with
// the world frozen.
class PanelPause : public engine::Behaviour {
public:
    engine::Button* buttonRate = nullptr;
    engine::Button* buttonSound = nullptr;
    engine::Button* buttonHome = nullptr;
    engine::Button* buttonResume = nullptr;
    engine::Image* imageSound = nullptr;
    std::shared_ptr<engine::Sprite> spriteSoundOn, spriteSoundOff;
    bool isSoundOn = true;  // the switch state shown

    void RefreshSound();
    void OnClickSound();
    // Opens this application's page in the store.
    void OnClickRate();
    void OnClickHome();
    void OnClickResume();

    // The store page of this application: the configured store link followed by "?id=" and
    // the application identifier.
    static std::string StoreUrl();

protected:
    void Awake() override;
};

}  // namespace game
