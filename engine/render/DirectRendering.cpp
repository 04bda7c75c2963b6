/*
 * Guesses whether OpenGL would be hardware accelerated without creating a GL context. The
 * environment is checked first, then the X server's extensions where SDL has X11 support. Any
 * doubt counts as yes.
 */
#include "engine/render/DirectRendering.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    // Unset, empty and "0" count as off; any other text counts as on.
    return value && *value && std::string_view(value) != "0";
}

#if defined(SDL_VIDEO_DRIVER_X11)
// Asks the X server about an extension through the libX11 SDL already loaded, so the game
// neither links nor loads it itself.
bool HasX11Extension(void* display, const char* name) {
    // RTLD_NOLOAD gives a handle only if the library is already in the process, and dlclose below
    // returns that reference.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return true;
    using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
    auto query = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
    int opcode = 0, event = 0, error = 0;
    bool has = !query || query(display, name, &opcode, &event, &error) != 0;
    dlclose(x11);
    return has;
}
#endif

}  // namespace

bool GpuRenderingLikely(SDL_Window* window) {
    if (Set("LIBGL_ALWAYS_SOFTWARE")) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads the version from the struct, so it must be filled in before the call.
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return HasX11Extension(info.info.x11.display, "DRI3") ||
               HasX11Extension(info.info.x11.display, "DRI2");
#else
    (void)window;
#endif
    return true;
}

}  // namespace engine
