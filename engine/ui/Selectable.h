#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class Graphic;

// A control that pointers press: buttons and toggles. The UI system sends the pointer events;
// the control shows a pressed look on its target graphic while any pointer holds it: a colour
// tint, and, when the target is an Image and the sprites are set, a sprite swap.
class Selectable : public Behaviour {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // tinted by state; null: the object's own Graphic
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Shown instead of the image's own sprite while pressed / not interactable (the UI kit's
    // "_pressed" and "_disabled" frames); null keeps the sprite and only tints.
    std::shared_ptr<Sprite> pressedSprite, disabledSprite;
    // A finger may slide onto the control to press it and off it to let go, as a phone game's
    // run and jump controls work; otherwise the pointer that pressed it holds it until it comes up.
    bool slideable = false;

    // Interactable, enabled, active, and no canvas group above says otherwise.
    bool IsInteractable() const;
    bool isPressed() const { return holders_ > 0; }

    // From the UI system: a pointer went down on the control, came up (anywhere), or came up
    // over it after going down on it (a click). A hidden or disabled control is released
    // without a click.
    void PointerDown();
    void PointerUp(bool click);

protected:
    virtual void OnPress() {}
    virtual void OnRelease() {}
    virtual void OnClick() {}
    void Awake() override;
    void OnDisable() override;
    void Update() override;  // keeps the look current (also at time scale 0)

private:
    void RefreshLook();
    void SwapSprite(const std::shared_ptr<Sprite>& shown);
    int holders_ = 0;  // pointers holding the control now
    // The image's own sprite while a swapped one is shown.
    std::shared_ptr<Sprite> normalSprite_;
    bool swapped_ = false;
};

}  // namespace engine
