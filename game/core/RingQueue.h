#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

// A first-in, first-out queue on one growable ring buffer. Unlike std::deque it allocates only
// when it grows past its capacity, so a warm pool pushes and pops without touching the heap.
template <class T>
class RingQueue {
public:
    explicit RingQueue(size_t capacity = 0) : slots_(capacity) {}

    bool Empty() const { return size_ == 0; }
    size_t Size() const { return size_; }
    size_t Capacity() const { return slots_.size(); }

    void Push(T value) {
        if (size_ == slots_.size()) Grow();
        slots_[(head_ + size_) % slots_.size()] = std::move(value);
        ++size_;
    }
    // The oldest element; the queue must not be empty.
    T Pop() {
        T value = std::move(slots_[head_]);
        slots_[head_] = T();
        head_ = (head_ + 1) % slots_.size();
        --size_;
        return value;
    }
    void Clear() {
        while (!Empty())
            Pop();
        head_ = 0;
    }

private:
    void Grow() {
        std::vector<T> bigger(slots_.empty() ? 4 : slots_.size() * 2);
        for (size_t i = 0; i < size_; ++i)
            bigger[i] = std::move(slots_[(head_ + i) % slots_.size()]);
        slots_ = std::move(bigger);
        head_ = 0;
    }

    std::vector<T> slots_;
    size_t head_ = 0;
    size_t size_ = 0;
};

}  // namespace game
