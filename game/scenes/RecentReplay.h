#pragma once

#include <deque>
#include <filesystem>
#include <string>

#include "game/scenes/ReplayFile.h"

namespace game {

// The last minute of a run, kept in memory so that F9 can save it as a replay "for it just
// happened" bug reports. A replay can only begin where the game's state is rebuilt from what
// the replay carries (the store, the random numbers, the level): the run's start and every
// start of a level. So a saved replay begins at the latest of those that lies at least
// `keepSeconds` back, and the store is copied at each of them as it is then. Older frames are
// dropped as the run goes on; a start more than kMaxSeconds back with none after it is given up
// (a player idling in the menus for an hour), so memory stays bounded: about 12 MB at 300 frames
// a second.
class RecentReplay {
public:
    // `folder` receives the saved replays and, while the run lasts, the store's copies.
    static constexpr double kMaxSeconds = 20 * 60;

    explicit RecentReplay(std::filesystem::path folder, double keepSeconds = 60);
    ~RecentReplay();  // removes the copies no saved replay uses
    RecentReplay(const RecentReplay&) = delete;
    RecentReplay& operator=(const RecentReplay&) = delete;

    // The next frame can begin a replay with this header; the store is copied now.
    void MarkStart(ReplayHeader header);
    void Observe(const ReplayEvent& event);
    void ObservePause(bool paused) { current_.paused = paused; }
    void EndFrame(float frameTime);
    // Writes "replay-<UTC time>.txt" and its store beside it; the replay's path, or empty with
    // the reason in `error`.
    std::filesystem::path Save(std::string& error);

    double seconds() const;  // how much a Save would hold now

private:
    struct Start {
        long frame;   // the first frame, counted from the run's start
        double time;  // seconds of frame time before it
        ReplayHeader header;
        std::filesystem::path settings;  // the store's copy; empty when it could not be made
    };
    void Trim();

    std::filesystem::path folder_;
    double keepSeconds_;
    std::deque<ReplayFrame> frames_;
    long firstFrame_ = 0;  // the run's frame number of frames_.front()
    double elapsed_ = 0;   // frame time of the whole run so far
    std::deque<Start> starts_;
    ReplayFrame current_;
    int copies_ = 0;
};

}  // namespace game
