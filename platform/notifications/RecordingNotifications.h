#pragma once

#include "platform/notifications/NotificationService.h"

namespace platform::notifications {

// The notification service for tests: keeps what is scheduled in memory, counting the cancels.
// Fire times count from `now` (UTC seconds), which a test may move.
class RecordingNotifications : public NotificationService {
public:
    int64_t now = 0;
    int cancels = 0;
    std::vector<PendingNotification> pending;

    void CancelAll() override {
        ++cancels;
        pending.clear();
    }
    void Schedule(const Notification& notification) override {
        pending.push_back({notification, now + int64_t{notification.delayHours} * 3600});
    }
    std::vector<PendingNotification> Pending() const override { return pending; }
};

}  // namespace platform::notifications
