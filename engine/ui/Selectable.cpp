#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const auto* group = t->gameObject().GetComponent<CanvasGroup>())
            if (!group->interactable) return false;
    return true;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    RefreshLook();
}

void Selectable::PointerDown() {
    if (++holders_ == 1) OnPress();
    RefreshLook();
}

void Selectable::PointerUp(bool click) {
    if (holders_ == 0) return;
    if (--holders_ == 0) OnRelease();
    if (click && IsInteractable()) OnClick();
    RefreshLook();
}

void Selectable::OnDisable() {
    RefreshLook();
}

void Selectable::Update() {
    RefreshLook();
}

void Selectable::RefreshLook() {
    if (!targetGraphic) return;
    targetGraphic->tint = !IsInteractable() ? disabledColor
                          : holders_ > 0    ? pressedColor
                                            : normalColor;
}

}  // namespace engine
