// Linked into every test program: tests run headless (no window, no sound device) unless the
// caller's environment says otherwise. Set before main, so the first SDL call sees it.
#include <cstdlib>

namespace {
const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MQ_HEADLESS", "1", 0);
    return true;
}();
}  // namespace
