#include "game/menus/BasePopup.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

BasePopup* BasePopup::CurrentPopup() {
    return StackPopup.empty() ? nullptr : StackPopup.back().Get();
}

void BasePopup::Awake() {
    // Wired when the popup is made rather than on its first frame, so a tap in the frame it
    // appears already counts.
    if (buttonClose) buttonClose->onClick.Add([this] { OnClickClose(); });
    if (buttonYes) buttonYes->onClick.Add([this] { OnClickYes(); });
    if (buttonNo) buttonNo->onClick.Add([this] { OnClickNo(); });
}

void BasePopup::OnEnable() {
    BasePopup* current = CurrentPopup();
    // A popup already hidden has had its close callback; hiding it again would run it twice.
    if (current && current != this && current->gameObject().activeSelf()) current->Hide();
    // A popup hidden by hand and shown again moves to the top instead of being listed twice
    // (a second entry would bring it back after it was closed).
    std::erase_if(StackPopup, [this](const engine::Handle<BasePopup>& h) { return h == this; });
    StackPopup.emplace_back(this);
    if (mainPanel) mainPanel->transform().SetLocalScale({1, 1, 1});
}

void BasePopup::Show() {
    gameObject().SetActive(true);
}

void BasePopup::Hide() {
    if (Action close = callBackClose) close();
    gameObject().SetActive(false);
    if (buttonYes) buttonYes->gameObject().SetActive(false);
    if (buttonNo) buttonNo->gameObject().SetActive(false);
}

void BasePopup::CloseCurrentPopup() {
    BasePopup* top = CurrentPopup();
    if (!top) return;
    StackPopup.pop_back();
    top->Hide();
    while (!StackPopup.empty()) {
        engine::Handle<BasePopup> next = StackPopup.back();
        StackPopup.pop_back();
        if (BasePopup* below = next.Get()) {
            below->Show();
            return;
        }
    }
}

void BasePopup::OnClickYes() {
    // Copied first: the close callback may open another popup and replace these callbacks.
    Action yes = callBackYes;
    CloseCurrentPopup();
    if (yes) yes();
}

void BasePopup::OnClickNo() {
    Action no = callBackNo;
    CloseCurrentPopup();
    if (no) no();
}

void BasePopup::OnClickClose() {
    CloseCurrentPopup();
}

nlohmann::json BasePopup::Describe() const {
    return nlohmann::json::object();
}

nlohmann::json BasePopup::DumpStack() {
    nlohmann::json stack = nlohmann::json::array();
    for (const engine::Handle<BasePopup>& entry : StackPopup) {
        BasePopup* popup = entry.Get();
        nlohmann::json item = popup ? popup->Describe() : nlohmann::json::object();
        item["alive"] = popup != nullptr;
        item["visible"] = popup && popup->gameObject().activeInHierarchy();
        if (popup) item["object"] = popup->gameObject().name();
        stack.push_back(std::move(item));
    }
    return stack;
}

}  // namespace game
