#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::notifications {

// One local notification as the game describes it.
struct Notification {
    int id = 0;
    int delayHours = 0;  // from the moment it is scheduled
    std::string title;
    std::string message;
    std::string tickerText;
    bool sound = true;
    bool vibration = true;
    bool light = true;
    std::string smallIcon;                  // one of the service's built-in icons
    std::array<float, 4> smallIconColor{};  // red, green, blue, alpha, each 0..1
    std::string largeIcon;                  // an application resource name
};

// A notification waiting in the service, with the UTC time it fires (seconds since 1970).
struct PendingNotification {
    Notification notification;
    int64_t fireTime = 0;
};

// The device's local notifications: cancel every pending one of this application, schedule
// one. Main thread only.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void CancelAll() = 0;
    virtual void Schedule(const Notification& notification) = 0;
    // What is waiting now, in the order it was scheduled.
    virtual std::vector<PendingNotification> Pending() const = 0;

    // The installed service; when none is, the desktop schedule file in the user data folder.
    static NotificationService& Current();
    // Replaces it; null goes back to the desktop default.
    static void Install(std::unique_ptr<NotificationService> service);
};

// One pending notification in the form the desktop schedule file and the dump write it.
nlohmann::json NotificationJson(const PendingNotification& pending);

}  // namespace platform::notifications
