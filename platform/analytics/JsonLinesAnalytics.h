#pragma once

#include <cstdio>
#include <filesystem>

#include "platform/analytics/AnalyticsService.h"

namespace platform::analytics {

// The desktop analytics service: one JSON object per line, appended to a file
// ({"name", "params", "time", "utc"}). Each line is flushed as it is written, so a killed process
// loses at most the line it was writing, and a torn last line never swallows the next event.
// A file that cannot be opened or written is logged once; the game goes on without it.
class JsonLinesAnalytics : public AnalyticsService {
public:
    // Default file: "analytics.jsonl" in the user data folder.
    JsonLinesAnalytics();
    explicit JsonLinesAnalytics(std::filesystem::path file);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void LogEvent(const AnalyticsEvent& event) override;
    const std::filesystem::path& file() const { return path_; }

private:
    bool Open();

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;  // logged already; stop trying
};

}  // namespace platform::analytics
