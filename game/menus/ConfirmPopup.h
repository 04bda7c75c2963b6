#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/menus/BasePopup.h"

namespace game {

// The game's one message and question box: a title, a message and up to three buttons (yes, no,
// close). One instance per scene, made on first use from the template at `path` and kept hidden
// for reuse until its scene unloads. Always used as `ConfirmPopup::Init()->ShowPopup(...)` or
// one of the short forms.
class ConfirmPopup : public BasePopup {
public:
    // The live instance; empty until first use and again once its scene has unloaded.
    static inline engine::Handle<ConfirmPopup> _instance;
    static inline const std::string path = "Popup/ConfirmPopup";
    static constexpr const char* kDefaultYes = "Yes";
    static constexpr const char* kDefaultNo = "No";

    engine::Text* textTitle = nullptr;
    engine::Text* textMessage = nullptr;

    // The live instance (made from the template when there is none), activated.
    static ConfirmPopup* Init();

    // Shows the yes button, the no and close buttons as asked, stores all three callbacks
    // (replacing the earlier ones) and sets the texts; an empty caption reads "Yes" / "No".
    void ShowPopup(const std::string& title, const std::string& message, Action callBackYes = {},
                   Action callBackNo = {}, const std::string& stringYes = {},
                   const std::string& stringNo = {}, Action callBackClose = {},
                   bool isShowClose = false, bool isShowNo = false);
    // Yes, no and close.
    void ShowPopupYesNoWithClose(const std::string& title, const std::string& message,
                                 Action callBackYes = {}, Action callBackNo = {},
                                 const std::string& stringYes = {},
                                 const std::string& stringNo = {}, Action callBackClose = {});
    // Yes and close.
    void ShowPopupConfirmWithClose(const std::string& title, const std::string& message,
                                   Action callBackYes = {}, Action callBackNo = {},
                                   const std::string& stringYes = {},
                                   const std::string& stringNo = {}, Action callBackClose = {});
    // A single confirming button.
    void ShowConfirmBox(const std::string& title, const std::string& message,
                        Action callBackYes = {}, Action callBackNo = {},
                        const std::string& stringYes = {}, const std::string& stringNo = {},
                        Action callBackClose = {});

    // The message as given to the last show (the label holds it wrapped to the box).
    const std::string& message() const { return message_; }

protected:
    nlohmann::json Describe() const override;

private:
    void ArrangeButtons(bool showNo);
    std::string message_;
};

}  // namespace game
