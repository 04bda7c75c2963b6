#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::analytics {

// One event as the game sent it.
struct AnalyticsEvent {
    std::string name;
    std::string parameterName;  // empty when the event has no parameter
    int parameterValue = 0;
    double time = 0;  // real seconds since the application started
};

// Where analytics events go. The game sends each event once, at once; batching and delivery are
// the service's business. Main thread only.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

// The process-wide entry the game logs through. It stamps each event with the real time, hands
// it to the installed service and keeps the latest ones for the headless dump.
class Analytics {
public:
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view parameterName, int value);

    // Replaces the service (tests install a RecordingAnalytics); null goes back to the desktop
    // default, the JSON-lines file in the user data folder, made on first use.
    static void Install(std::unique_ptr<AnalyticsService> service);
    static AnalyticsService& Current();

    // Events sent in this process, oldest first, at most kRecentCapacity of them.
    static const std::vector<AnalyticsEvent>& Recent();
    static void ClearRecent();
    static constexpr size_t kRecentCapacity = 256;
};

// Recent() as JSON: [{"name", "params": {...}, "time"}] (for the headless driver's dump).
nlohmann::json DumpAnalytics();
// One event in the form the desktop service writes it.
nlohmann::json EventJson(const AnalyticsEvent& event);

}  // namespace platform::analytics
