/*
 * Turns each event into one JSON line stamped with UTC wall time and appends it to a file that is
 * opened on the first event. LogEvent drives the rest: it calls Open, writes and flushes, then
 * calls Rotate once the running size passes the limit. The calls share file_, size_ and failed_: a
 * null file_ with failed_ unset means the next event opens the file, while a set failed_ turns
 * later events into no-ops.
 */
#include "platform/analytics/JsonLinesAnalytics.h"

#include <chrono>
#include <ctime>
#include <string>
#include <utility>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"

namespace platform::analytics {
namespace {

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // strftime has no field below a second, so the milliseconds are taken from the count and
    // appended after it: a count ending in 007 gives ".007Z".
    int millis = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03dZ", millis);
    return text;
}

// True when the file is non-empty and its last byte is not a line end (a torn write).
bool EndsMidLine(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0 || std::ftell(file) <= 0) return false;
    if (std::fseek(file, -1, SEEK_END) != 0) return false;
    int last = std::fgetc(file);
    // C requires a repositioning call between a read and a following write on the same stream, and
    // Open may write straight after this.
    std::fseek(file, 0, SEEK_END);
    return last != '\n';
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics()
    : JsonLinesAnalytics(engine::Platform::UserDataFolder() / "analytics.jsonl") {}

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, long maxBytes)
    : path_(std::move(file)), maxBytes_(maxBytes) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (file_) std::fclose(file_);
}

bool JsonLinesAnalytics::Open() {
    if (file_) return true;
    if (failed_) return false;
    // Append mode puts writes at the end wherever the last read left off; the "+" allows the reads
    // in EndsMidLine and Rotate.
    file_ = std::fopen(path_.string().c_str(), "a+b");
    if (!file_) {
        failed_ = true;
        engine::Log::Error("Analytics: cannot open " + path_.string() + "; events are not saved");
        return false;
    }
    if (EndsMidLine(file_)) std::fputc('\n', file_);
    std::fseek(file_, 0, SEEK_END);
    // Measured after the possible line end above, so that byte is counted too.
    size_ = std::ftell(file_);
    return true;
}

void JsonLinesAnalytics::Rotate() {
    std::string text(static_cast<size_t>(size_), '\0');
    std::rewind(file_);
    text.resize(std::fread(text.data(), 1, text.size(), file_));
    // The newest lines up to half the limit, cut at a line start.
    size_t from =
        text.size() > static_cast<size_t>(maxBytes_ / 2) ? text.size() - maxBytes_ / 2 : 0;
    // The search starts one byte early so that a cut already at a line start keeps that line. With
    // a limit of 100 and 120 bytes read, from is 70: a line end at 69 leaves it at 70, one at 75
    // moves it to 76.
    if (from > 0) {
        const size_t line = text.find('\n', from - 1);
        from = line == std::string::npos ? text.size() : line + 1;
    }
    std::filesystem::path temporary = path_;
    temporary += ".tmp";
    std::FILE* out = std::fopen(temporary.string().c_str(), "wb");
    bool ok =
        out && std::fwrite(text.data() + from, 1, text.size() - from, out) == text.size() - from;
    // Buffered bytes may reach the disk only at fclose, so its result counts; it stands first in
    // the condition so the file is closed even after a failed write.
    if (out) ok = std::fclose(out) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(temporary, path_, ec);
    if (!ok || ec) {
        std::filesystem::remove(temporary, ec);
        engine::Log::Error("Analytics: cannot cut " + path_.string() +
                           " down; events are not saved");
        failed_ = true;
    }
    // This handle still refers to the old contents, so it is dropped; the next event reopens path_
    // and measures size_ afresh.
    std::fclose(file_);
    file_ = nullptr;
}

void JsonLinesAnalytics::LogEvent(const AnalyticsEvent& event) {
    if (!Open()) return;
    nlohmann::json line = EventJson(event);
    line["utc"] = UtcNow();
    // Replace rather than throw on bytes that are not UTF-8: a bad name must not stop the game.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    bool written = std::fwrite(text.data(), 1, text.size(), file_) == text.size();
    // fwrite may only fill the buffer, so a full disk can first show up in the flush.
    if (std::fflush(file_) != 0 || !written) {
        engine::Log::Error("Analytics: cannot write " + path_.string() + "; events are not saved");
        std::fclose(file_);
        file_ = nullptr;
        failed_ = true;
        return;
    }
    size_ += static_cast<long>(text.size());
    if (size_ > maxBytes_) Rotate();
}

}  // namespace platform::analytics
