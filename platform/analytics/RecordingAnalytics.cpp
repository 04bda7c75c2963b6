/*
 * Copies the names out of the recorded events, so later events do not change a list already taken.
 */
#include "platform/analytics/RecordingAnalytics.h"

namespace platform::analytics {

std::vector<std::string> RecordingAnalytics::Names() const {
    std::vector<std::string> names;
    names.reserve(events.size());
    for (const AnalyticsEvent& event : events)
        names.push_back(event.name);
    return names;
}

}  // namespace platform::analytics
