#pragma once

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// A modal dialog of the current scene with yes / no / close buttons. Open popups form one stack
// for the whole run: showing a popup hides the one on top (it stays on the stack), closing the
// top one shows the one below again. Popups do not pause the game.
class BasePopup : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    // Popups opened and not yet closed, the current one last. Entries whose popup was destroyed
    // with its scene are skipped when the stack unwinds.
    static inline std::vector<engine::Handle<BasePopup>> StackPopup;

    // The popup on top of the stack; null when the stack is empty or that popup is gone.
    static BasePopup* CurrentPopup();

    engine::GameObject* mainPanel = nullptr;  // its scale is reset to 1 on every activation
    engine::Button* buttonClose = nullptr;
    engine::Button* buttonYes = nullptr;
    engine::Button* buttonNo = nullptr;
    engine::Text* textYes = nullptr;
    engine::Text* textNo = nullptr;
    Action callBackClose;  // runs whenever the popup is hidden, before a yes or no callback
    Action callBackYes;
    Action callBackNo;

    // Activates the popup's object (which puts it on top of the stack).
    void Show();
    // Runs the close callback, then deactivates the popup and its yes and no buttons. The stack
    // is left as it is.
    void Hide();
    // Pops and hides the current popup, then shows the nearest live one below it.
    static void CloseCurrentPopup();
    void OnClickYes();  // closes, then runs the yes callback
    void OnClickNo();   // closes, then runs the no callback
    void OnClickClose();

    // The stack, bottom first, for the headless dump: each entry's object, whether it is alive
    // and shown, and what the popup says.
    static nlohmann::json DumpStack();

protected:
    void Awake() override;
    void OnEnable() override;
    // What this popup shows, for DumpStack.
    virtual nlohmann::json Describe() const;
};

}  // namespace game
