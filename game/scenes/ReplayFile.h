#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace game {

// A recorded run: what started it and, frame by frame, its frame time and every change of
// input. Stored as text, a line each, extending the --input script's lines:
//
//   mirelos-quest replay 1             # the format's version, always the first line
//   seed 7                             # the run's random numbers
//   screen 1280 720                    # the drawn size in pixels
//   ads house 3141                     # house ads with their seed, or "ads script <script>"
//   level 1_1                          # optional: the run went straight into this level
//   settings bug.replay.settings.db    # optional: the store as it was at frame 0, beside it
//   random 5489 ...                    # optional: the random numbers' state at frame 0
//   fixed-step 0.0123                  # optional: game time towards the next fixed step then
//   12 Space press                     # a scripted key (the --input line), frame 12
//   12 kb:D release                    # a keyboard key
//   12 pad0:a press                    # controller 0's button (SDL's names: a, dpleft, start)
//   12 pad0:leftx -23170               # its left stick, -32768..32767
//   12 pad0 removed                    # it was unplugged
//   12 mouse down 640 360              # a pointer: mouse, touch:<device>:<finger> or
//   12 touch:1:4 move 700.5 360        #   script:<id>; down, move or up, at canvas units
//   12 script:1 up 640 360             #   (the 1280x720 layout's units, origin bottom left)
//   12 release-all                     # focus lost: everything let go
//   12 pause                           # the app went to the background ("resume": it is back)
//   12 frame 0.0166666675              # frame 12 ends: it lasted this long (seconds)
//
// A frame's events come before its "frame" line; frames are numbered from 0 without gaps.
// Lines starting with "#" are comments.
inline constexpr int kReplayFormatVersion = 1;

struct ReplayHeader {
    unsigned seed = 1;
    int width = 1280, height = 720;
    bool houseAds = false;  // house ads seeded by houseAdSeed, else the scripted ads below
    uint32_t houseAdSeed = 0;
    std::string adScript;
    std::string level;        // empty: the run began at the start-up scene
    std::string settings;     // a file name beside the replay; empty: the store is not part of it
    std::string randomState;  // the random numbers' state at frame 0; empty: fresh from `seed`
    double fixedStepRemainder = 0;  // game time counted towards the next fixed step at frame 0
};

// One input change, with a pointer's position in canvas units (kept in double so a replay at
// the recorded size gives back the very pixel the device reported).
struct ReplayEvent {
    engine::InputEvent input;
    double x = 0, y = 0;
};

struct ReplayFrame {
    float frameTime = 0;
    std::vector<ReplayEvent> events;
    // The app went to the background (true) or came back (false) as this frame began.
    std::optional<bool> paused;
};

struct Replay {
    ReplayHeader header;
    std::vector<ReplayFrame> frames;
};

std::string FormatReplayHeader(const ReplayHeader& header);
// The lines of frame `number`: its events, then its "frame" line.
std::string FormatReplayFrame(long number, const ReplayFrame& frame);

// Reads a replay. A file of another version, or any line that cannot be read, gives nullopt
// and one line in `error` naming the file's line. A last line cut off before its newline and
// events after the last "frame" line (what a killed recording leaves) are dropped: the replay
// ends at the last whole frame.
std::optional<Replay> ParseReplay(const std::string& text, std::string& error);
std::optional<Replay> LoadReplay(const std::filesystem::path& file, std::string& error);

// Window pixels (origin top left) to canvas units (origin bottom left) on a screen of this
// size, and back.
void PixelsToCanvas(engine::Vec2 pixels, int width, int height, double& x, double& y);
engine::Vec2 CanvasToPixels(double x, double y, int width, int height);

}  // namespace game
