#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
class World;
}  // namespace engine

namespace game {

// A one-line notice at the top of the screen, over everything, that fades after a few seconds
// of real time (it shows while the game is paused too). It takes no pointers.
class ReplayNotice : public engine::Behaviour {
public:
    static constexpr double kShowSeconds = 4;

    // Shows `text`, building the notice in the world's persistent scene on first use.
    static void Show(engine::World& world, const std::string& text);

protected:
    void Update() override;

private:
    engine::Text* label_ = nullptr;
    engine::GameObject* pill_ = nullptr;
    double hideAt_ = 0;
};

}  // namespace game
