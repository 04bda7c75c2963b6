#pragma once

#include <cstdint>

namespace engine {

// The game's random numbers; seed it for repeatable tests and bot runs.
class Random {
public:
    static void InitState(uint32_t seed);
    static float Value();  // [0, 1]
    static float Range(float minInclusive, float maxInclusive);
    static int Range(int minInclusive, int maxExclusive);  // min when the range is empty
};

}  // namespace engine
