#include "game/menus/ConfirmPopup.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/ConfirmPopupTemplate.h"

namespace game {
namespace {

// The label draws lines as given, so long messages are broken at spaces to fit the box.
std::string Wrap(const std::string& text, size_t maxChars) {
    std::istringstream words(text);
    std::string out, line;
    for (std::string word; words >> word;) {
        if (!line.empty() && line.size() + 1 + word.size() > maxChars) {
            out += line + '\n';
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line;
}

}  // namespace

ConfirmPopup* ConfirmPopup::Init() {
    if (!_instance) {
        ConfirmPopupTemplate::Get();  // packaged with the game: registers itself under `path`
        const engine::Template* t = engine::Template::Find(path);
        engine::GameObject* object = engine::World::Current().Instantiate(*t);
        _instance = object->GetComponent<ConfirmPopup>();
    }
    _instance->gameObject().SetActive(true);
    return _instance.Get();
}

void ConfirmPopup::ShowPopup(const std::string& title, const std::string& message, Action yes,
                             Action no, const std::string& stringYes, const std::string& stringNo,
                             Action close, bool isShowClose, bool isShowNo) {
    buttonYes->gameObject().SetActive(true);
    buttonNo->gameObject().SetActive(isShowNo);
    buttonClose->gameObject().SetActive(isShowClose);
    ArrangeButtons(isShowNo);
    callBackYes = std::move(yes);
    callBackNo = std::move(no);
    callBackClose = std::move(close);
    textTitle->text = title;
    message_ = message;
    textMessage->text = Wrap(message, ConfirmPopupTemplate::kMessageCharsPerLine);
    textYes->text = stringYes.empty() ? kDefaultYes : stringYes;
    textNo->text = stringNo.empty() ? kDefaultNo : stringNo;
}

void ConfirmPopup::ShowPopupYesNoWithClose(const std::string& title, const std::string& message,
                                           Action yes, Action no, const std::string& stringYes,
                                           const std::string& stringNo, Action close) {
    ShowPopup(title, message, std::move(yes), std::move(no), stringYes, stringNo, std::move(close),
              true, true);
}

void ConfirmPopup::ShowPopupConfirmWithClose(const std::string& title, const std::string& message,
                                             Action yes, Action no, const std::string& stringYes,
                                             const std::string& stringNo, Action close) {
    ShowPopup(title, message, std::move(yes), std::move(no), stringYes, stringNo, std::move(close),
              true, false);
}

void ConfirmPopup::ShowConfirmBox(const std::string& title, const std::string& message, Action yes,
                                  Action no, const std::string& stringYes,
                                  const std::string& stringNo, Action close) {
    ShowPopup(title, message, std::move(yes), std::move(no), stringYes, stringNo, std::move(close),
              false, false);
}

void ConfirmPopup::ArrangeButtons(bool showNo) {
    float x = showNo ? -ConfirmPopupTemplate::kButtonSpacing / 2 : 0;
    buttonYes->GetComponent<engine::RectTransform>()->anchoredPosition.x = x;
    buttonNo->GetComponent<engine::RectTransform>()->anchoredPosition.x = -x;
}

nlohmann::json ConfirmPopup::Describe() const {
    return {{"type", "ConfirmPopup"},
            {"title", textTitle->text},
            {"message", message_},
            {"yes", textYes->text},
            {"no", buttonNo->gameObject().activeSelf() ? nlohmann::json(textNo->text) : nullptr},
            {"close", buttonClose->gameObject().activeSelf()}};
}

}  // namespace game
