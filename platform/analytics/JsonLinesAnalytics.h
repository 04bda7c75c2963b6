#pragma once

#include <cstdio>
#include <filesystem>

#include "platform/analytics/AnalyticsService.h"

namespace platform::analytics {

// The desktop analytics service: one JSON object per line, appended to a file
// ({"name", "params", "time", "utc"}). Each line is flushed as it is written, so a killed process
// loses at most the line it was writing, and a torn last line never swallows the next event.
// A file that cannot be opened or written is logged once; the game goes on without it. Once the
// file passes `maxBytes` it is cut to about half that, keeping the newest whole lines, so years
// of play never fill the phone.
class JsonLinesAnalytics : public AnalyticsService {
public:
    static constexpr long kDefaultMaxBytes = 4L << 20;

    // Default file: "analytics.jsonl" in the user data folder.
    JsonLinesAnalytics();
    explicit JsonLinesAnalytics(std::filesystem::path file, long maxBytes = kDefaultMaxBytes);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void LogEvent(const AnalyticsEvent& event) override;
    const std::filesystem::path& file() const { return path_; }

private:
    bool Open();
    // Replaces the file with its newest lines (through a temporary file and a rename, so a kill
    // leaves either the old file or the cut one).
    void Rotate();

    std::filesystem::path path_;
    long maxBytes_;
    long size_ = 0;  // bytes in the file
    std::FILE* file_ = nullptr;
    bool failed_ = false;  // logged already; stop trying
};

}  // namespace platform::analytics
