#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// An on/off switch: a click flips it; `graphic` (the check mark) is shown only while it is on.
class Toggle : public Selectable {
public:
    Graphic* graphic = nullptr;
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state; onValueChanged runs when it changes and `notify` is set.
    void SetIsOn(bool on, bool notify = true);

protected:
    void Awake() override;
    void OnClick() override { SetIsOn(!isOn_); }

private:
    void ShowGraphic();
    bool isOn_ = false;
};

}  // namespace engine
