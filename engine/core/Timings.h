#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// Start-up and load figures the game measures on itself (`--timings`): milliseconds from the
// process's start (its first static initialiser, after the dynamic loader) to the first frame
// presented, and from each Mark (a scene switched to, a map file opened) to the first frame
// presented after it. Each figure is one line on stdout, "timings: <what> <ms> ms", so a script
// can read it. Off unless enabled; then every call is a flag test. The figure marked last also
// reports where its time went: each Step names a point reached on the way (the map built, the
// world drawn), printed with the present as "<start of the figure> -> <step>", from its Mark.
class Timings {
public:
    static void Enable();
    static bool enabled() { return enabled_; }
    // True while a figure waits for its present (a headless run then draws its frames).
    static bool waiting() { return enabled_ && (!firstPresented_ || !pending_.empty()); }
    // Starts the figure `what`, ended by the next present (again from now if it is waiting).
    // Figures marked before it and not presented yet keep waiting beside it.
    static void Mark(std::string what);
    // `step` was reached on the way to the present the figure waits for; the first time each
    // step is reached counts. Nothing while no figure waits.
    static void Step(const char* step) {
        if (enabled_ && !pending_.empty()) RecordStep(step);
    }
    // A frame was presented: ends and prints the figures waiting for it.
    static void Presented();
    // Milliseconds since the process started.
    static double SinceStart();

private:
    static void RecordStep(const char* step);

    static inline bool enabled_ = false;
    static inline bool firstPresented_ = false;
    static inline std::vector<std::pair<std::string, double>> pending_;  // what, marked at
    static inline std::vector<std::pair<std::string, double>> steps_;
};

}  // namespace engine
