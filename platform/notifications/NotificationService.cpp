/*
 * Keeps the one notification service the program uses and turns a pending notification into JSON.
 * Current and Install share a single function-local slot: Current fills it with the schedule-file
 * service when it is null, and Install overwrites it.
 */
#include "platform/notifications/NotificationService.h"

#include <ctime>

#include "engine/app/Platform.h"
#include "platform/notifications/ScheduleFileNotifications.h"

namespace platform::notifications {
namespace {

std::unique_ptr<NotificationService>& Installed() {
    static std::unique_ptr<NotificationService> service;
    return service;
}

// Formats UTC seconds as ISO text: 0 gives 1970-01-01T00:00:00Z.
std::string UtcText(int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

NotificationService& NotificationService::Current() {
    auto& service = Installed();
    if (!service)
        service = std::make_unique<ScheduleFileNotifications>(engine::Platform::UserDataFolder() /
                                                              ScheduleFileNotifications::kFileName);
    return *service;
}

void NotificationService::Install(std::unique_ptr<NotificationService> service) {
    // The assignment destroys the former service, so a reference taken earlier from Current must
    // not be used after this.
    Installed() = std::move(service);
}

// The schedule file is read back through fireTimeUnix; the fireTime text is not parsed again.
nlohmann::json NotificationJson(const PendingNotification& pending) {
    const Notification& n = pending.notification;
    return {{"id", n.id},
            {"fireTime", UtcText(pending.fireTime)},
            {"fireTimeUnix", pending.fireTime},
            {"delayHours", n.delayHours},
            {"title", n.title},
            {"message", n.message},
            {"tickerText", n.tickerText},
            {"sound", n.sound},
            {"vibration", n.vibration},
            {"light", n.light},
            {"smallIcon", n.smallIcon},
            {"smallIconColor", n.smallIconColor},
            {"largeIcon", n.largeIcon}};
}

}  // namespace platform::notifications
