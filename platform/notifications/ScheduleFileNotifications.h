#pragma once

#include <filesystem>
#include <functional>

#include "platform/notifications/NotificationService.h"

namespace platform::notifications {

// The desktop notification service: a schedule file of one JSON line per pending notification
// (its fire time in UTC and its texts). Cancelling empties the file; each schedule appends a
// line and is on disk when the call returns. Lines that do not parse are skipped when read.
class ScheduleFileNotifications : public NotificationService {
public:
    static constexpr const char* kFileName = "notifications.jsonl";

    // `now` gives the UTC seconds since 1970 (tests pass their own clock).
    explicit ScheduleFileNotifications(std::filesystem::path file,
                                       std::function<int64_t()> now = {});

    void CancelAll() override;
    void Schedule(const Notification& notification) override;
    std::vector<PendingNotification> Pending() const override;

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::function<int64_t()> now_;
};

}  // namespace platform::notifications
