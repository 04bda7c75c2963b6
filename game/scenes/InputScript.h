#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Key.h"

namespace engine {
class World;
}

namespace game {

// A scripted input file for headless runs. One event per line:
//
//   <when> <control> <press|release>      # a comment
//
// <when> is a frame number ("120") or seconds since the run began ("t2.5", counted on while a
// panel freezes the game); <control> is a key name
// ("D", "Space", "Left") or an on-screen control ("ui:right", "ui:jump" — any UI object by name,
// pressed with a scripted pointer at its centre, so it goes through the same hit-testing as a
// finger; a level object that takes taps, such as "ui:Gift", is tapped at its centre on the
// screen the same way). Events fire at the start of their frame, in file order.
class InputScript {
public:
    struct Event {
        long frame = -1;   // when >= 0
        double time = -1;  // seconds of the run, when >= 0
        engine::Key key = engine::Key::Unknown;
        std::string control;  // on-screen control name when not a key
        bool press = true;
        int line = 0;
    };

    // Parses `text`; bad lines are reported in `errors` (with their line numbers) and skipped.
    static InputScript Parse(const std::string& text, std::vector<std::string>& errors);
    // Reads a file; nullopt (and an error) when it cannot be read.
    static std::optional<InputScript> Load(const std::string& path,
                                           std::vector<std::string>& errors);

    // Applies every event that is due at this frame (frame number or game time reached).
    void Apply(engine::World& world, long frame);
    bool Finished() const { return next_ >= events_.size(); }
    const std::vector<Event>& events() const { return events_; }

private:
    bool PressControl(engine::World& world, const Event& e);
    std::vector<Event> events_;
    size_t next_ = 0;
    int nextPointer_ = 1;
    std::vector<std::pair<std::string, int>> heldControls_;  // control name -> script pointer id
};

}  // namespace game
