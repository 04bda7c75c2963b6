#pragma once

#include <cstdint>

#include "platform/clock/TrustedClock.h"

namespace platform {

// A clock that says exactly what the test scripts: it stands still until Set or Advance.
class FakeTrustedClock : public TrustedClock {
public:
    explicit FakeTrustedClock(LocalDateTime now = {2026, 1, 1, 12, 0, 0}) : now_(now) {}

    LocalDateTime Now() override { return now_; }

    void Set(LocalDateTime now) { now_ = now; }
    // Moves the clock by whole seconds (negative goes back), across days, months and years.
    void Advance(int64_t seconds);
    void AdvanceDays(int days) { Advance(int64_t{days} * 86400); }

private:
    LocalDateTime now_;
};

}  // namespace platform
