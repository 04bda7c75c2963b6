#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/clock/TrustedClock.h"

namespace platform {

// The trusted clock of a desktop machine, which has no network time service to ask.
//
// The rule. The first reading in a boot takes an anchor: the boot-time clock (CLOCK_BOOTTIME,
// which counts suspend and cannot be set) and the wall clock at that moment. From then on, for
// the rest of that boot, the trusted time is the anchored wall time plus the boot-time clock's
// progress; moving the wall clock either way changes nothing. The anchor is kept in a small file
// so a restarted game in the same boot gets the same answer.
//
// Across a reboot the boot-time clock restarts, so the time spent switched off is unknown. The
// trusted time then becomes the wall clock again, but never less than the last trusted time seen
// plus the time since this boot began (so a clock set back and a reboot cannot run time
// backwards). A wall clock set forward before the first reading of a boot is believed: that is
// the one thing an offline desktop cannot tell apart from a long power-off.
//
// The local date comes from the trusted UTC time through the system's time zone at the moment of
// reading (a traveller's date follows the zone). A missing, damaged or unwritable anchor file
// costs only the protection, never a reading: the clock re-anchors and logs a warning.
class DesktopTrustedClock : public TrustedClock {
public:
    static constexpr const char* kAnchorFileName = "trusted-clock.txt";

    // Where readings come from; the defaults read the system, tests script them.
    struct Sources {
        std::function<int64_t()> bootMillis;  // boot-time clock, ms since boot
        std::function<int64_t()> wallMillis;  // wall clock, ms since 1970-01-01 UTC
        std::function<std::string()> bootId;  // differs per boot; empty when unknown
        std::function<LocalDateTime(int64_t utcSeconds)> toLocal;
        static Sources System();
    };

    explicit DesktopTrustedClock(std::filesystem::path anchorFile,
                                 Sources sources = Sources::System());

    LocalDateTime Now() override;
    // The trusted time in ms since 1970-01-01 UTC; Now() is this in the local zone.
    int64_t NowUtcMillis();

private:
    struct Anchor {
        std::string bootId;
        int64_t bootMillis = 0;
        int64_t wallMillis = 0;
        int64_t lastMillis = 0;  // the latest trusted time handed out
    };

    bool SameBoot(const Anchor& anchor, const std::string& bootId, int64_t bootMillis) const;
    void LoadAnchor();
    void SaveAnchor();

    std::filesystem::path file_;
    Sources sources_;
    std::optional<Anchor> anchor_;
    bool loaded_ = false;
    bool saveFailureReported_ = false;
};

}  // namespace platform
