#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/core/GameTypes.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

class PanelBoostItem;

// One boost item of the boost panel: used from the stock, bought for coins, or earned with
// rewarded videos; once in use it shows a check for the rest of this showing.
class FrameBoostItem : public engine::Behaviour {
public:
    Item type = Item::MUSHROOM;
    engine::Image* imageFrame = nullptr;
    std::shared_ptr<engine::Sprite> spriteFrameActive, spriteFrameNormal;
    engine::GameObject* objectCheck = nullptr;
    engine::Button* buttonUse = nullptr;
    engine::Button* buttonVideo = nullptr;
    engine::Button* buttonCoin = nullptr;
    int numberVideo = 1;  // videos needed
    int numberCoin = 0;   // coin price
    engine::Text* textVideo = nullptr;
    int numberWatchedVideo = 0;
    engine::Image* imageProgress = nullptr;
    engine::Text* textNotEnoughCoin = nullptr;
    engine::Text* textNumberItem = nullptr;
    int numberItem = 0;
    PanelBoostItem* panelBoostItem = nullptr;

    void ShowItem();
    void SetActiveItem();
    void UseItem();
    void OnClickUse();
    void OnClickCoin();
    void OnClickVideo();
    void OnVideoCompleted();
    void OnVideoFailed() {}
    // "MUSHROOM", "BULLET" or "SHIELD".
    static std::string ItemName(Item item);

protected:
    void Awake() override;
};

// The boost items offered before a level starts (and, by the remote setting, after a revive).
class PanelBoostItem : public engine::Behaviour {
public:
    static constexpr int kMushroom = 0, kBullet = 1, kShield = 2;

    bool isBoostRevive = false;
    std::array<FrameBoostItem*, 3> frameBoostItem{};
    engine::Button* buttonStart = nullptr;

    virtual void OnClickStart();

protected:
    void Awake() override;
    void OnEnable() override;
};

// The boost panel after a revive: the revive already put the player back, so starting only
// closes the panel and lets the world run again.
class PanelBoostItemRevive : public PanelBoostItem {
public:
    void OnClickStart() override;
};

}  // namespace game
