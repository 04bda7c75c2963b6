/*
 * Counts the pointers that hold a control and derives its tint and sprite from that count and
 * IsInteractable. PointerDown and PointerUp move the count, call OnPress for the first holder and
 * OnRelease for the last, and finish in RefreshLook, which Update also runs to pick up changes
 * made elsewhere.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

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
    // An up with no holder left is ignored, so the count cannot go below zero.
    if (holders_ == 0) return;
    if (--holders_ == 0) OnRelease();
    // Tested after OnRelease, so a control switched off in that callback gets no click.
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
    bool usable = IsInteractable();
    targetGraphic->tint = !usable ? disabledColor : holders_ > 0 ? pressedColor : normalColor;
    SwapSprite(!usable ? disabledSprite : holders_ > 0 ? pressedSprite : nullptr);
}

// The image's own sprite is kept aside while a state sprite shows and put back after; a sprite
// the game sets meanwhile (a sound on/off icon) becomes the one put back.
void Selectable::SwapSprite(const std::shared_ptr<Sprite>& shown) {
    auto* image = dynamic_cast<Image*>(targetGraphic);
    if (!image) return;
    bool showsState =
        swapped_ && (image->sprite == pressedSprite || image->sprite == disabledSprite);
    if (swapped_ && !showsState) normalSprite_ = image->sprite;
    if (shown) {
        // Saved on the first swap only: going straight from pressed to disabled would otherwise
        // store the pressed sprite as the image's own.
        if (!swapped_) normalSprite_ = image->sprite;
        swapped_ = true;
        image->sprite = shown;
    } else if (swapped_) {
        image->sprite = normalSprite_;
        normalSprite_.reset();
        swapped_ = false;
    }
}

}  // namespace engine
