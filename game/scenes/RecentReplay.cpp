/*
 * Keeps the newest stretch of play in memory and writes it out as a replay on request. Input
 * events gather in the current frame, ending a frame moves it into the frame queue, and trimming
 * then drops whatever lies before the oldest start still wanted. The queue of starts and the queue
 * of frames must stay in step: the first frame held is the one the front start names. Each start
 * owns a temporary copy of the store, deleted when the start is dropped or the object is
 * destroyed.
 */
#include "game/scenes/RecentReplay.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace game {

namespace fs = std::filesystem;

namespace {

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// An empty path is a start whose copy failed. The error code overload keeps a failed removal from
// throwing, which matters in the destructor.
void RemoveQuietly(const fs::path& file) {
    std::error_code ignored;
    if (!file.empty()) fs::remove(file, ignored);
}

constexpr const char* kPending = ".pending-";

// Copies a run that was killed left behind: "<kPending><pid>-<n>.settings.db" of a process that
// is gone. Another game running at the same time keeps its own.
void RemoveLeftovers(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(kPending)) continue;
        // Parsing stops at the dash, so ".pending-4123-0.settings.db" gives 4123. Signal 0
        // delivers nothing and only asks whether the process exists; ESRCH alone means it is gone,
        // since EPERM is also an error but for a living process.
        long pid =
            std::strtol(name.c_str() + std::char_traits<char>::length(kPending), nullptr, 10);
        if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            RemoveQuietly(entry.path());
    }
}

}  // namespace

RecentReplay::RecentReplay(fs::path folder, double keepSeconds)
    : folder_(std::move(folder)), keepSeconds_(keepSeconds) {
    RemoveLeftovers(folder_);
}

RecentReplay::~RecentReplay() {
    for (const Start& start : starts_)
        RemoveQuietly(start.settings);
}

void RecentReplay::MarkStart(ReplayHeader header) {
    long frame = firstFrame_ + static_cast<long>(frames_.size());
    // Two marks before the same frame would leave the earlier start with no frames of its own, so
    // the later one replaces it and its copy.
    if (!starts_.empty() && starts_.back().frame == frame) {
        RemoveQuietly(starts_.back().settings);
        starts_.pop_back();
    }
    Start start{frame, elapsed_, std::move(header), {}};
    std::error_code error;
    fs::create_directories(folder_, error);
    fs::path copy = folder_ / (kPending + std::to_string(::getpid()) + "-" +
                               std::to_string(copies_++) + ".settings.db");
    if (engine::Settings::Store().CopyTo(copy)) start.settings = copy;
    if (starts_.empty()) firstFrame_ = frame;
    starts_.push_back(std::move(start));
}

void RecentReplay::Observe(const ReplayEvent& event) {
    current_.events.push_back(event);
}

void RecentReplay::EndFrame(float frameTime) {
    current_.frameTime = frameTime;
    elapsed_ += frameTime;
    // Frames before the first start cannot be replayed and are not stored, though their time still
    // counts in elapsed_.
    if (!starts_.empty()) frames_.push_back(std::move(current_));
    current_ = {};
    Trim();
}

void RecentReplay::Trim() {
    // Keep the latest start that is at least keepSeconds back, and everything after it.
    while (starts_.size() >= 2 && starts_[1].time <= elapsed_ - keepSeconds_) {
        // With keepSeconds 60, starts at 0, 50 and 100 and 120 elapsed, the start at 0 goes
        // because 50 <= 60; the one at 50 stays because 100 > 60.
        RemoveQuietly(starts_.front().settings);
        starts_.pop_front();
    }
    if (starts_.size() == 1 && elapsed_ - starts_.front().time > kMaxSeconds) {
        RemoveQuietly(starts_.front().settings);
        starts_.clear();
        // The count must be added before the frames are cleared, so the next start's number
        // carries on from here.
        firstFrame_ += static_cast<long>(frames_.size());
        frames_.clear();
    }
    while (!starts_.empty() && firstFrame_ < starts_.front().frame && !frames_.empty()) {
        frames_.pop_front();
        ++firstFrame_;
    }
}

double RecentReplay::seconds() const {
    return starts_.empty() ? 0 : elapsed_ - starts_.front().time;
}

fs::path RecentReplay::Save(std::string& error) {
    if (starts_.empty() || frames_.empty()) {
        error = "no level has started in the last " +
                std::to_string(static_cast<int>(kMaxSeconds / 60)) + " minutes";
        return {};
    }
    const Start& start = starts_.front();
    std::error_code fsError;
    fs::create_directories(folder_, fsError);
    const std::string stamp = "replay-" + UtcStamp();
    std::string name = stamp;
    auto taken = [&] {
        return fs::exists(folder_ / (name + ".txt")) ||
               fs::exists(folder_ / (name + ".settings.db"));
    };
    for (int n = 2; taken(); ++n)
        name = stamp + "-" + std::to_string(n);
    fs::path file = folder_ / (name + ".txt");

    ReplayHeader header = start.header;
    // The header names a store only once its copy exists; if copying fails, the replay is still
    // written without one.
    header.settings.clear();
    if (!start.settings.empty()) {
        std::string copy = name + ".settings.db";
        if (fs::copy_file(start.settings, folder_ / copy, fsError))
            header.settings = copy;
        else
            engine::Log::Error("The replay's settings could not be copied: " + fsError.message());
    }
    std::ofstream out(file, std::ios::binary);
    out << FormatReplayHeader(header);
    long number = 0;
    // Numbers restart at 0 because ParseReplay demands it, whatever frame of the run the start
    // was.
    for (const ReplayFrame& frame : frames_)
        out << FormatReplayFrame(number++, frame);
    // Flushing first brings buffered write errors into the stream's state before it is tested.
    out.flush();
    if (!out) {
        error = "cannot write " + file.string();
        return {};
    }
    return file;
}

}  // namespace game
