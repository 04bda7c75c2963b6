#pragma once

#include "engine/core/Math.h"

namespace engine {

// How a repeating background samples its texture, in texture widths and heights (UV units):
// the quad shows the texture from `mainTextureOffset` to `mainTextureOffset + mainTextureScale`,
// wrapping at whole numbers.
struct Material {
    Vec2 mainTextureOffset;
    Vec2 mainTextureScale{1, 1};
};

}  // namespace engine
