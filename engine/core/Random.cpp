/*
 * Draws every random number from one std::mt19937, so all callers share a single sequence and each
 * draw shifts what later callers get. The state goes out and back as text through the engine's
 * stream operators.
 */
#include "engine/core/Random.h"

#include <random>
#include <sstream>

namespace engine {
namespace {
std::mt19937& Engine() {
    // The fixed seed makes every run start on the same sequence until InitState or LoadState
    // replaces it.
    static std::mt19937 engine(0x4d51u);
    return engine;
}
}  // namespace

void Random::InitState(uint32_t seed) {
    Engine().seed(seed);
}

float Random::Value() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Engine());
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Range(3, 4) can only be 3 and returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive + 1) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

std::string Random::SaveState() {
    std::ostringstream out;
    out << Engine();
    return out.str();
}

bool Random::LoadState(std::string_view state) {
    std::istringstream in{std::string(state)};
    // Parsed into a spare engine first, so text that fails leaves the shared one as it was.
    std::mt19937 loaded;
    in >> loaded;
    if (in.fail()) return false;
    Engine() = loaded;
    return true;
}

}  // namespace engine
