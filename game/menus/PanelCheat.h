#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The testers' panel of the main menu: a large coin stock, and the level to play next, stepped
// through the 8 worlds of 4 levels. Only a cheats build (or --cheats) shows its button.
class PanelCheat : public engine::Behaviour {
public:
    static constexpr int kWorlds = 8, kLevels = 4;
    static constexpr int kCheatCoins = 100000;

    engine::Button* buttonAddCoin = nullptr;
    engine::Button* buttonIncreaseWord = nullptr;
    engine::Button* buttonDecreaseWorld = nullptr;
    engine::Text* textWorld = nullptr;
    engine::Button* buttonSave = nullptr;
    std::string worldString;  // "Cheat_World" as read when the panel opened
    int world = 1;
    int level = 1;

    void OnClickAddCoin();
    void OnClickIncreaseWorld();
    void OnClickDecreaseWorld();
    void OnClickSave();
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ReadChoice();
};

}  // namespace game
