#pragma once

#include <SDL.h>

namespace engine {

// Whether GL in `window` would run on a graphics card. On X11 that needs the server's direct
// rendering (DRI3 or DRI2): without it (a virtual or remote display) GL is a software
// rasteriser behind an extra copy, which takes about 50 ms to start and costs two to three
// times the CPU a frame of SDL's own software renderer drawing straight into the window.
// False too when the environment pins GL to software (LIBGL_ALWAYS_SOFTWARE); true where it
// cannot tell (another video driver).
bool GpuRenderingLikely(SDL_Window* window);

}  // namespace engine
