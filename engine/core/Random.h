#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The game's random numbers; seed it for repeatable tests and bot runs.
class Random {
public:
    static void InitState(uint32_t seed);
    static float Value();  // [0, 1]
    static float Range(float minInclusive, float maxInclusive);
    static int Range(int minInclusive, int maxExclusive);  // min when the range is empty

    // The generator's whole state as text (about 7 KB), and back, so a run can go on from a
    // point with the same numbers (replays). LoadState is false, changing nothing, on bad text.
    static std::string SaveState();
    static bool LoadState(std::string_view state);
};

}  // namespace engine
