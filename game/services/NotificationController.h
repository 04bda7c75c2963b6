#pragma once

#include <nlohmann/json.hpp>

namespace game {

// The reminder notifications. Each start replaces the whole series (Context::Init), so it
// always counts from the latest start.
class NotificationController {
public:
    static constexpr const char* kTitle = "Mirelo Quest";
    static constexpr const char* kTicker = "Ticker";
    static constexpr const char* kSmallIcon = "heart";
    static constexpr const char* kLargeIcon = "app_icon";

    // Schedules one notification `timeDelay` whole hours from now with the text
    // MessageManager::message[id] (an index outside the table schedules nothing and logs).
    static void SendMessage(int id, int timeDelay);

    // Cancels every pending notification, then sends one per piece of
    // DataManager::TimeLocalNoti, each with a random text. A piece that is not a whole number
    // of hours (or is negative) is skipped with a log line.
    static void ScheduleSeries();

    // The "notifications" section of the headless dump: what is pending now.
    static nlohmann::json Dump();
    static void AddDumpSection();
};

}  // namespace game
