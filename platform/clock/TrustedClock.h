#pragma once

#include <memory>

#include "platform/clock/LocalDateTime.h"

namespace platform {

// The device's local date and time, corrected for changes of the device clock, so that setting
// the clock forward does not bring a daily reward early. Only game code asks it; the engine and
// the frame loop never do (they run on engine::Time). Main thread only.
class TrustedClock {
public:
    virtual ~TrustedClock() = default;

    // The current local date and time.
    virtual LocalDateTime Now() = 0;

    // The installed clock; when none is installed, the desktop clock anchored in the user data
    // folder (made on first use).
    static TrustedClock& Current();
    // Replaces the clock Current() gives (tests install a FakeTrustedClock); null goes back to
    // the desktop default.
    static void Install(std::unique_ptr<TrustedClock> clock);
};

}  // namespace platform
