/*
 * Keeps one process-wide clock, which Current fills with the desktop clock when it is empty.
 * Install destroys the clock held before, so a reference from Current must not be used after it.
 */
#include "platform/clock/TrustedClock.h"

#include <utility>

#include "engine/app/Platform.h"
#include "platform/clock/DesktopTrustedClock.h"

namespace platform {

namespace {

std::unique_ptr<TrustedClock>& Installed() {
    static std::unique_ptr<TrustedClock> clock;
    return clock;
}

}  // namespace

TrustedClock& TrustedClock::Current() {
    auto& clock = Installed();
    if (!clock)
        clock = std::make_unique<DesktopTrustedClock>(engine::Platform::UserDataFolder() /
                                                      DesktopTrustedClock::kAnchorFileName);
    return *clock;
}

void TrustedClock::Install(std::unique_ptr<TrustedClock> clock) {
    Installed() = std::move(clock);
}

}  // namespace platform
