/*
 * Checks that the trusted clock counts on from a saved anchor by the boot clock, and turns to the
 * wall clock when there is no usable anchor or the machine has rebooted. A scripted machine
 * supplies both clocks and the boot id, so tests can move them apart at will. Building a second
 * clock on the same file stands for a restart of the game. Since the anchor file carries the state
 * between clocks, each test gets a folder of its own.
 */
#include "platform/clock/DesktopTrustedClock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "platform/clock/TrustedClock.h"

namespace platform {
namespace {

// Milliseconds, the unit of the machine's two clocks and of NowUtcMillis.
constexpr int64_t kHour = 3600 * 1000;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kDec29Noon = 1798545600000;  // 2026-12-29 12:00:00 UTC

// A machine whose clocks the test moves by hand.
struct ScriptedMachine {
    int64_t boot = 60 * 1000;  // a minute after power-on
    int64_t wall = kDec29Noon;
    std::string bootId = "boot-a";

    // The readers capture this, so a clock sees later changes to the machine and must not be read
    // after it is gone. Local time is taken as UTC here, which keeps the results free of the time
    // zone of the computer running the test.
    DesktopTrustedClock::Sources Sources() {
        return {[this] { return boot; }, [this] { return wall; }, [this] { return bootId; },
                [](int64_t s) { return LocalDateTime::FromSecondsSinceEpoch(s); }};
    }
    // Real time passing: both clocks move together. A test that changes wall alone plays a clock
    // set by hand.
    void Wait(int64_t ms) {
        boot += ms;
        wall += ms;
    }
    // The wall clock runs on through the time switched off and the 20 seconds since power-on,
    // while the boot clock starts over at those 20 seconds.
    void Reboot(std::string id, int64_t offMillis) {
        wall += offMillis + 20 * 1000;
        boot = 20 * 1000;
        bootId = std::move(id);
    }
};

struct DesktopTrustedClockTest : ::testing::Test {
    DesktopTrustedClockTest() {
        // mkdtemp writes the folder's final name into the pattern, so it needs a buffer it may
        // change.
        std::string pattern = (std::filesystem::temp_directory_path() / "mq-clock-XXXXXX");
        folder = mkdtemp(pattern.data());
        engine::Log::SetEchoToStderr(false);
    }
    ~DesktopTrustedClockTest() override {
        std::error_code ec;
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor.
        std::filesystem::remove_all(folder, ec);
        engine::Log::SetEchoToStderr(true);
    }
    std::filesystem::path File() const { return folder / DesktopTrustedClock::kAnchorFileName; }

    std::filesystem::path folder;
    ScriptedMachine machine;
};

TEST_F(DesktopTrustedClockTest, WallClockChangesDuringABootAreIgnoredAlsoAfterARestart) {
    DesktopTrustedClock clock(File(), machine.Sources());
    EXPECT_EQ(clock.NowUtcMillis(), kDec29Noon);

    machine.Wait(kHour);
    machine.wall += 3 * kDay;  // the player sets the clock three days ahead
    // The wall clock now shows three days and an hour more, but the boot clock moved by one hour,
    // and that hour is what counts.
    EXPECT_EQ(clock.NowUtcMillis(), kDec29Noon + kHour);
    EXPECT_EQ(clock.Now(), (LocalDateTime{2026, 12, 29, 13, 0, 0}));

    // A new process in the same boot reads the saved anchor, not the moved wall clock.
    machine.Wait(kHour);
    DesktopTrustedClock restarted(File(), machine.Sources());
    EXPECT_EQ(restarted.NowUtcMillis(), kDec29Noon + 2 * kHour);

    machine.wall -= 10 * kDay;  // and setting it back does not run time backwards either
    EXPECT_EQ(restarted.NowUtcMillis(), kDec29Noon + 2 * kHour);
}

TEST_F(DesktopTrustedClockTest, AfterARebootTheWallClockCountsButNeverRunsTimeBackwards) {
    {
        DesktopTrustedClock clock(File(), machine.Sources());
        machine.Wait(kHour);
        EXPECT_EQ(clock.NowUtcMillis(), kDec29Noon + kHour);
    }
    // Switched off for a day: the wall clock is all there is to go by.
    machine.Reboot("boot-b", kDay);
    // Noon plus one hour, one day and 20 seconds. It is later than the last reading, so it is
    // accepted.
    const int64_t afterFirstReboot = machine.wall;
    EXPECT_EQ(DesktopTrustedClock(File(), machine.Sources()).NowUtcMillis(), afterFirstReboot);

    // Clock set back a week, then a reboot: time resumes from the last reading instead.
    machine.wall -= 7 * kDay;
    // The wall clock is now a week less 20 seconds behind the last reading, so the expected time
    // is that reading plus the 20 seconds since boot.
    machine.Reboot("boot-c", 0);
    EXPECT_EQ(DesktopTrustedClock(File(), machine.Sources()).NowUtcMillis(),
              afterFirstReboot + machine.boot);
}

TEST_F(DesktopTrustedClockTest, WithoutABootIdAResetBootClockMeansAReboot) {
    machine.bootId = "";
    DesktopTrustedClock(File(), machine.Sources()).NowUtcMillis();
    // The boot clock falls from 60 to 20 seconds, which cannot happen within one boot, so the wall
    // clock is taken even though the ids are equal.
    machine.Reboot("", 5 * kHour);
    EXPECT_EQ(DesktopTrustedClock(File(), machine.Sources()).NowUtcMillis(), machine.wall);
}

TEST_F(DesktopTrustedClockTest, DamagedOrUnwritableAnchorStillGivesTheTime) {
    // The header and boot id are well formed, but the boot time is no number.
    std::ofstream(File()) << "mq-trusted-clock 1\nboot boot-a\nboottime x\n";
    engine::LogCapture log;
    DesktopTrustedClock damaged(File(), machine.Sources());
    EXPECT_EQ(damaged.NowUtcMillis(), kDec29Noon);
    EXPECT_TRUE(log.Contains("is not a clock anchor"));
    machine.Wait(kHour);
    machine.wall += kDay;
    // A clock still without an anchor would show the extra day; this one shows the hour alone.
    EXPECT_EQ(DesktopTrustedClock(File(), machine.Sources()).NowUtcMillis(), kDec29Noon + kHour)
        << "the damaged file was replaced by a good anchor";

    // A path under a regular file can never be written, whoever runs the test.
    std::ofstream(folder / "not-a-folder") << "x";
    DesktopTrustedClock readOnly(folder / "not-a-folder" / "anchor.txt", machine.Sources());
    EXPECT_EQ(readOnly.NowUtcMillis(), machine.wall);
    machine.Wait(kHour);
    machine.wall += kDay;
    EXPECT_EQ(readOnly.NowUtcMillis(), machine.wall - kDay) << "the anchor lives on in memory";
    // The log has been open since the start of the test, and two readings without a writable file
    // add one message.
    EXPECT_EQ(log.Count("cannot save"), 1);
}

TEST_F(DesktopTrustedClockTest, SystemClockAgreesWithTheWallClockOnAFreshAnchor) {
    DesktopTrustedClock clock(File());
    const int64_t wall = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    // The two times are read at different moments, and the two seconds of slack cover the gap.
    EXPECT_NEAR(static_cast<double>(clock.NowUtcMillis()), static_cast<double>(wall), 2000.0);
    EXPECT_TRUE(clock.Now().IsValid());
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(DesktopTrustedClockTest, InstalledClockReplacesTheDefault) {
    TrustedClock::Install(std::make_unique<DesktopTrustedClock>(File(), machine.Sources()));
    EXPECT_EQ(TrustedClock::Current().Now(), (LocalDateTime{2026, 12, 29, 12, 0, 0}));
    // The installed clock reads this fixture's machine, so it must be gone before the fixture is.
    TrustedClock::Install(nullptr);
}

}  // namespace
}  // namespace platform
