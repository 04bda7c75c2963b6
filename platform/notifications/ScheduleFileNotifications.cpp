/*
 * Keeps scheduled notifications in a text file, which is the only state besides the clock.
 * Scheduling computes an absolute fire time and appends one JSON line, cancelling truncates the
 * file, and Pending parses the file anew on each call. Nothing is cached, so notifications written
 * by an earlier run are found again.
 */
#include "platform/notifications/ScheduleFileNotifications.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace platform::notifications {
namespace {

int64_t SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Writes the whole of `text` (nothing more when it is empty) and waits until it is on disk.
bool WriteDurably(const std::filesystem::path& file, const char* mode, const std::string& text) {
    std::FILE* out = std::fopen(file.c_str(), mode);
    if (!out) return false;
    // For empty text both sides are 0, so cancelling counts as success once "wb" has truncated the
    // file.
    bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // The call stands left of && so that it runs even after an earlier failure; fclose below is
    // likewise always reached.
    ok = std::fflush(out) == 0 && ok;
    // fsync sees only what the kernel holds, so the stdio buffer has to be flushed first.
    ok = ::fsync(fileno(out)) == 0 && ok;
    return std::fclose(out) == 0 && ok;
}

// One line of the schedule; throws nlohmann's exceptions on a member of the wrong type.
void ReadLine(const nlohmann::json& j, PendingNotification& p) {
    // The fire time is the one required member: at throws when it is missing, while the members
    // below fall back to defaults.
    p.fireTime = j.at("fireTimeUnix").get<int64_t>();
    Notification& n = p.notification;
    n.id = j.value("id", 0);
    n.delayHours = j.value("delayHours", 0);
    n.title = j.value("title", "");
    n.message = j.value("message", "");
    n.tickerText = j.value("tickerText", "");
    n.sound = j.value("sound", true);
    n.vibration = j.value("vibration", true);
    n.light = j.value("light", true);
    n.smallIcon = j.value("smallIcon", "");
    n.largeIcon = j.value("largeIcon", "");
    if (j.contains("smallIconColor"))
        n.smallIconColor = j["smallIconColor"].get<std::array<float, 4>>();
}

}  // namespace

ScheduleFileNotifications::ScheduleFileNotifications(std::filesystem::path file,
                                                     std::function<int64_t()> now)
    : file_(std::move(file)), now_(now ? std::move(now) : SystemNow) {}

void ScheduleFileNotifications::CancelAll() {
    if (!WriteDurably(file_, "wb", ""))
        engine::Log::Error("Cannot empty the notification schedule " + file_.string());
}

void ScheduleFileNotifications::Schedule(const Notification& notification) {
    // Widened to 64 bits before multiplying, so a large delay cannot overflow int. A delay of 2
    // hours at time 1000 fires at 8200.
    PendingNotification pending{notification, now_() + int64_t{notification.delayHours} * 3600};
    if (!WriteDurably(file_, "ab", NotificationJson(pending).dump() + "\n"))
        engine::Log::Error("Cannot write the notification schedule " + file_.string());
}

std::vector<PendingNotification> ScheduleFileNotifications::Pending() const {
    std::vector<PendingNotification> pending;
    std::ifstream in(file_);
    // Read once, so every line is judged against the same instant.
    const int64_t now = now_();
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions off, a broken or blank line yields a discarded value, which is not an
        // object and is skipped below.
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_object()) continue;
        PendingNotification p;
        try {
            ReadLine(j, p);
        } catch (const nlohmann::json::exception&) {
            continue;  // a line of the wrong shape is no notification
        }
        if (p.fireTime <= now) continue;  // already shown
        pending.push_back(std::move(p));
    }
    return pending;
}

}  // namespace platform::notifications
