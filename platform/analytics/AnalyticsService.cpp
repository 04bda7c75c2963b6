/*
 * Records analytics events and passes them on: both LogEvent overloads go through Send, which
 * stamps real time, keeps a copy in a bounded list and then calls the current service.
 * DumpAnalytics turns that list into JSON, whichever service is installed.
 */
#include "platform/analytics/AnalyticsService.h"

#include <utility>

#include "engine/core/Time.h"
#include "platform/analytics/JsonLinesAnalytics.h"

namespace platform::analytics {
namespace {

std::unique_ptr<AnalyticsService>& Installed() {
    static std::unique_ptr<AnalyticsService> service;
    return service;
}

std::vector<AnalyticsEvent>& RecentEvents() {
    static std::vector<AnalyticsEvent> events;
    return events;
}

void Send(AnalyticsEvent event) {
    event.time = engine::Time::realtimeSinceStartup;
    auto& recent = RecentEvents();
    // A full list loses its oldest event first, so it never grows past kRecentCapacity.
    if (recent.size() == Analytics::kRecentCapacity) recent.erase(recent.begin());
    recent.push_back(event);
    Analytics::Current().LogEvent(event);
}

}  // namespace

void Analytics::LogEvent(std::string_view name) {
    Send({std::string(name), {}, 0, 0});
}

void Analytics::LogEvent(std::string_view name, std::string_view parameterName, int value) {
    Send({std::string(name), std::string(parameterName), value, 0});
}

void Analytics::Install(std::unique_ptr<AnalyticsService> service) {
    // Destroys the previous service, so a reference from Current must not be kept across this
    // call.
    Installed() = std::move(service);
}

AnalyticsService& Analytics::Current() {
    auto& service = Installed();
    // Also covers Install(nullptr): the next use creates the default again.
    if (!service) service = std::make_unique<JsonLinesAnalytics>();
    return *service;
}

const std::vector<AnalyticsEvent>& Analytics::Recent() {
    return RecentEvents();
}

void Analytics::ClearRecent() {
    RecentEvents().clear();
}

nlohmann::json EventJson(const AnalyticsEvent& event) {
    nlohmann::json params = nlohmann::json::object();
    // Without a parameter, params stays an empty object rather than null.
    if (!event.parameterName.empty()) params[event.parameterName] = event.parameterValue;
    return {{"name", event.name}, {"params", std::move(params)}, {"time", event.time}};
}

nlohmann::json DumpAnalytics() {
    nlohmann::json events = nlohmann::json::array();
    for (const AnalyticsEvent& event : Analytics::Recent())
        events.push_back(EventJson(event));
    return events;
}

}  // namespace platform::analytics
