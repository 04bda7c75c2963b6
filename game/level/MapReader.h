#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/level/MapData.h"

namespace game {

// Reads a map file into MapData. The whole file is checked as JSON first; numbers may be
// written as JSON numbers or as strings, and both read the same ("7" is 7, but 7.5 and "7.5"
// are not whole numbers). A file that is not JSON, or lacks a usable "width", "height" or
// "layers", is refused with one error line; smaller faults (a short "data" array, a cell that is
// not a whole number, a collider point that is not a number) are logged once each and read as
// empty or left out, so the rest of the level still builds.
class MapReader {
public:
    // Larger maps are refused rather than built. A level is about 200 × 21 cells; five times as
    // long and three screens high is room enough, and keeps what a damaged or hostile map can
    // ask for to a few hundred megabytes and a few seconds (about 10 µs and 2.5 KB an object).
    // The level tool checks the same limits (tools/level/levelkit/rules.py).
    static constexpr int kMaxWidth = 1000;
    static constexpr int kMaxHeight = 64;
    // The width refused above: kMaxWidth, raised only by the benchmark of very long maps.
    static inline int widthLimit = kMaxWidth;

    MapReader();
    ~MapReader();

    // Reads `text` (a buffer with room for the JSON reader's padding after its end, as
    // TextAsset keeps it; otherwise it is copied) into `out`. `mapName` only labels the log
    // lines. False when refused.
    bool Read(std::string_view mapName, const std::string& text, MapData& out);

    // Quiet: nothing is logged, and the reason of a refusal is kept in refusal() instead (the
    // map watcher reports a broken save in a line of its own).
    void SetQuiet(bool quiet);
    // Why the last Read refused its map; empty after one that succeeded.
    const std::string& refusal() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace game
