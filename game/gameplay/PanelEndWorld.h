#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The world-end screen after the key of a castle level: types its message one character at a
// time, then OK goes on to the next world through the bonus wheel, or, after the last world,
// back to the main menu.
class PanelEndWorld : public engine::Behaviour {
public:
    static constexpr int kLastWorld = 8;
    static constexpr float kTimeTolerance = 1e-4f;  // game seconds

    engine::Button* buttonOk = nullptr;  // hidden until the message is complete
    engine::Text* textMessage = nullptr;
    std::string messageEndWorld = "HAHA! YOUR PRINCESS IS IN ANOTHER CASTLE";
    std::string messgaeEndGame = "I SURRENDER! YOU WIN";
    std::string message;     // the message being typed
    float speedText = 0.1f;  // game seconds between two typed characters
    float timeOut = 0;       // game seconds until the next character
    bool isEndGame = false;  // this is the last world
    int index = 0;           // characters shown so far
    bool isFinish = false;   // the whole message is shown
    std::string mapName;     // the current map
    int world = 0;           // the current world number

    void OnClickOK();

    // The world number of a map name: "level3_4" gives 3. A name without one gives 0.
    static int WorldOfMap(const std::string& mapName);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void TypeNext();
};

}  // namespace game
