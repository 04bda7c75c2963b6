#pragma once

#include <array>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class PanelDailyLoginController;

// One day of the reward calendar. The panel lays it out each time it opens; a tap claims it when
// it is today's cell and still unclaimed.
class PanelDailyGift : public engine::Behaviour {
public:
    int index = 0;  // calendar index, counting across weeks
    engine::Text* textDay = nullptr;
    engine::Button* buttonDailyGift = nullptr;
    engine::GameObject* objectActive = nullptr;   // today's highlight
    engine::GameObject* objectClaimed = nullptr;  // the claimed mark
    PanelDailyLoginController* controller = nullptr;
    engine::GameObject* panelCoin = nullptr;  // the reward's picture from the second week on
    engine::GameObject* panelItem = nullptr;  // the first week's picture
    // Stands in for the cell's "Active" animation: the frame glows while it can be claimed.
    engine::Image* imageFrame = nullptr;
    bool isActive = false;
    bool hasClaimed = false;

    // `g` is the current entry (Context::indexDailyGift).
    void Init(PanelDailyLoginController* owner, int cellIndex, bool hasDailyReward, int g);
    void OnClickDailyGift();
    // True while the cell can be claimed (the animator's "Active").
    bool Active() const { return isActive && !hasClaimed; }

protected:
    void Awake() override;

private:
    void SetActiveLook(bool active);
};

// The daily-login panel: the week of the calendar that holds today's entry, seven cells.
class PanelDailyLoginController : public engine::Behaviour {
public:
    static constexpr int kDays = 7;

    std::array<PanelDailyGift*, kDays> panelDailyGifts{};
    engine::Button* buttonClose = nullptr;
    int indexDailyDift = 0;  // the index claimed last in this panel

    // Claims `cell` and grants its reward.
    void ClaimDailyGift(PanelDailyGift& cell);
    void OnClickClose();

    // What claiming `index` grants, as the calendar shows it ("100", "Skin", ...), and whether
    // the reward is coins.
    struct Reward {
        enum class Kind { Coin, Weapon, Skin, Mushroom, Bullet } kind;
        int amount;  // coins or stock added; the bullet type or skin id for ownership
    };
    static Reward RewardFor(int index);
    static void Grant(const Reward& reward);

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
