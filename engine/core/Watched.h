#pragma once

#include <cstdint>

namespace engine {

// How many writes to Watched values changed them since the program started.
struct WatchedTally {
    static inline uint64_t changes = 0;
};

// A plain value whose changes are counted in one program-wide tally. The physics reads the tally
// to learn whether anything that decides which colliders may meet (an object's layer, a trigger
// flag, a body switched off) changed since its last look, without visiting every object. Reads
// and writes look like the value's own; writing the value it already has counts nothing.
template <class T>
class Watched {
public:
    constexpr Watched(T value = T{}) : value_(value) {}
    constexpr Watched(const Watched& other) : value_(other.value_) {}
    Watched& operator=(const Watched& other) { return *this = other.value_; }
    Watched& operator=(T value) {
        if (!(value == value_)) {
            value_ = value;
            ++WatchedTally::changes;
        }
        return *this;
    }
    constexpr operator T() const { return value_; }

private:
    T value_;
};

}  // namespace engine
