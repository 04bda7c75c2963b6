#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades and gates a UI subtree: alpha multiplies every graphic below; with interactable off no
// control below takes pointers (they still block what lies under them unless blocksRaycasts is
// off too).
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
