/*
 * Computes a time that follows the boot-time clock from a stored anchor, and consults the wall
 * clock only when no anchor fits the running boot. Now converts the result of NowUtcMillis, which
 * loads the anchor file on its first call, picks the source, raises the last time handed out and
 * saves the anchor again. The clocks are reached through Sources, so the same rule runs on
 * scripted readings.
 */
#include "platform/clock/DesktopTrustedClock.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace platform {

namespace {

constexpr const char* kHeader = "mq-trusted-clock 1";

int64_t ReadClockMillis(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return int64_t{ts.tv_sec} * 1000 + ts.tv_nsec / 1000000;
}

std::string ReadBootId() {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(in, id);
    return id;
}

LocalDateTime SystemLocal(int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // When the zone conversion fails, the UTC fields are used as they are, so a reading still
    // comes back.
    if (!localtime_r(&t, &local)) return LocalDateTime::FromSecondsSinceEpoch(utcSeconds);
    // tm_sec can be 60 in a leap second, which LocalDateTime::IsValid would reject.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

int64_t FloorDivMillis(int64_t ms) {
    // Rounds down rather than toward zero, so times before 1970 fall in the right second: -1 ms
    // gives -1 and -1001 ms gives -2.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

// Writes the whole file beside its final name and renames it over, so a killed process leaves
// either the old anchor or the new one, never half of one.
bool WriteAtomically(const std::filesystem::path& file, const std::string& text,
                     std::string& error) {
    std::error_code ec;
    // The error is not looked at here; a missing folder makes the open below fail, and that is
    // reported.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = file.string() + ".tmp";
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // The data must be on disk before the rename, or a power cut could leave the final name on an
    // incomplete file.
    ok = ok && fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    close(fd);
    if (ok && rename(temp.c_str(), file.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) std::filesystem::remove(temp, ec);
    return ok;
}

}  // namespace

DesktopTrustedClock::Sources DesktopTrustedClock::Sources::System() {
    return {[] { return ReadClockMillis(CLOCK_BOOTTIME); },
            [] { return ReadClockMillis(CLOCK_REALTIME); }, ReadBootId, SystemLocal};
}

DesktopTrustedClock::DesktopTrustedClock(std::filesystem::path anchorFile, Sources sources)
    : file_(std::move(anchorFile)), sources_(std::move(sources)) {}

LocalDateTime DesktopTrustedClock::Now() {
    return sources_.toLocal(FloorDivMillis(NowUtcMillis()));
}

int64_t DesktopTrustedClock::NowUtcMillis() {
    if (!loaded_) LoadAnchor();
    const int64_t boot = sources_.bootMillis();
    const std::string bootId = sources_.bootId();
    int64_t trusted;
    if (anchor_ && SameBoot(*anchor_, bootId, boot)) {
        // With an anchor of boot 10,000 and wall 1,000,000, a boot reading of 15,000 gives
        // 1,005,000.
        trusted = anchor_->wallMillis + (boot - anchor_->bootMillis);
    } else {
        trusted = sources_.wallMillis();
        // Must run before the anchor is replaced, as it needs the old lastMillis. If that was
        // 1,005,000 and this boot is 3,000 ms old, the result is at least 1,008,000 even when the
        // wall clock says 900,000.
        if (anchor_) trusted = std::max(trusted, anchor_->lastMillis + boot);
        anchor_ = Anchor{bootId, boot, trusted, trusted};
    }
    anchor_->lastMillis = std::max(anchor_->lastMillis, trusted);
    // Saved on each reading, because lastMillis is the floor used after a reboot.
    SaveAnchor();
    return trusted;
}

bool DesktopTrustedClock::SameBoot(const Anchor& anchor, const std::string& bootId,
                                   int64_t bootMillis) const {
    // The boot-time clock only runs forward within a boot; going back means a reboot even when
    // no boot id is available to say so.
    if (bootMillis < anchor.bootMillis) return false;
    // Two empty ids compare equal, which leaves the check above as the only sign of a reboot.
    return anchor.bootId == bootId;
}

void DesktopTrustedClock::LoadAnchor() {
    // Set before reading, so a missing or damaged file is tried once and not on each reading.
    loaded_ = true;
    std::ifstream in(file_);
    if (!in) return;  // first run: nothing to warn about
    std::string header, bootLabel, bootTimeLabel, wallLabel, lastLabel;
    Anchor anchor;
    std::getline(in, header);
    // Read as a whole line, so an empty boot id still parses and does not swallow the next label.
    std::getline(in, bootLabel);
    bool ok = header == kHeader && bootLabel.starts_with("boot ");
    if (ok) {
        anchor.bootId = bootLabel.substr(5);
        in >> bootTimeLabel >> anchor.bootMillis >> wallLabel >> anchor.wallMillis >> lastLabel >>
            anchor.lastMillis;
        ok = in && bootTimeLabel == "boottime" && wallLabel == "wall" && lastLabel == "last";
    }
    if (!ok) {
        engine::Log::Warning("Trusted clock: " + file_.string() +
                             " is not a clock anchor; taking a new one");
        return;
    }
    anchor_ = anchor;
}

void DesktopTrustedClock::SaveAnchor() {
    std::ostringstream text;
    text << kHeader << '\n'
         << "boot " << anchor_->bootId << '\n'
         << "boottime " << anchor_->bootMillis << '\n'
         << "wall " << anchor_->wallMillis << '\n'
         << "last " << anchor_->lastMillis << '\n';
    std::string error;
    if (WriteAtomically(file_, text.str(), error)) {
        // A successful save re-arms the warning, so a run of failures is logged once, not per
        // reading.
        saveFailureReported_ = false;
    } else if (!saveFailureReported_) {
        saveFailureReported_ = true;
        engine::Log::Warning("Trusted clock: cannot save " + file_.string() + ": " + error);
    }
}

}  // namespace platform
