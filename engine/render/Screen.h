#pragma once

namespace engine {

// Size in pixels of what the display draws into (window or offscreen surface). The display keeps
// it current; code that needs the aspect ratio (the camera, the map loader) reads it here.
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static float aspect() { return height > 0 ? static_cast<float>(width) / height : 1.0f; }
};

}  // namespace engine
