#pragma once

#include <string>
#include <vector>

#include "platform/analytics/AnalyticsService.h"

namespace platform::analytics {

// The test stand-in: keeps every event in memory, sends nothing anywhere.
class RecordingAnalytics : public AnalyticsService {
public:
    void LogEvent(const AnalyticsEvent& event) override { events.push_back(event); }

    // The names, in the order they were sent.
    std::vector<std::string> Names() const;

    std::vector<AnalyticsEvent> events;
};

}  // namespace platform::analytics
