#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A pressable control. onClick runs when a pointer that went down on the button comes up over
// it; onPress and onRelease bracket the time any pointer holds it (the run and jump controls),
// and onRelease also runs when the held button is hidden or made non-interactable.
class Button : public Selectable {
public:
    Signal<> onClick;
    Signal<> onPress;
    Signal<> onRelease;

protected:
    void OnPress() override { onPress(); }
    void OnRelease() override { onRelease(); }
    void OnClick() override { onClick(); }
};

}  // namespace engine
