/*
 * Filters each line by level, then hands it to stderr and to the registered listeners, all from
 * one process-wide state. LogCapture is such a listener: it registers when constructed, stores
 * what it hears and unregisters when destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
    LogLevel minimum = LogLevel::Debug;
    bool echo = true;
    int nextId = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "log";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    // A line below the minimum reaches neither stderr nor the listeners.
    if (level < state.minimum) return;
    if (state.echo) {
        // A string_view need not end in a null character, so the length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(line.size()),
                     line.data());
    }
    // A listener may remove itself while being called, so walk a copy.
    auto listeners = state.listeners;
    for (auto& [id, listener] : listeners)
        listener(level, line);
}

void Log::SetMinimumLevel(LogLevel level) {
    State().minimum = level;
}
void Log::SetEchoToStderr(bool echo) {
    State().echo = echo;
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    // Ids count up and are not reused, so an old id cannot remove a newer listener.
    int id = state.nextId++;
    state.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    auto& listeners = State().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture() {
    // The lambda holds this object's address, so the destructor must unregister it and the class
    // cannot be copied.
    id_ = Log::AddListener([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveListener(id_);
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const {
    int count = 0;
    // Counts lines, not occurrences: a line holding the fragment twice adds one.
    for (const Line& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++count;
    return count;
}

}  // namespace engine
