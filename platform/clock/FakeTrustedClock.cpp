/*
 * Shifts the date by way of a plain second count, which does the carrying.
 */
#include "platform/clock/FakeTrustedClock.h"

namespace platform {

void FakeTrustedClock::Advance(int64_t seconds) {
    now_ = LocalDateTime::FromSecondsSinceEpoch(now_.SecondsSinceEpoch() + seconds);
}

}  // namespace platform
