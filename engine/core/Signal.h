#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks raised together (an event of a component). Empty callbacks are allowed and
// skipped. Callbacks added while the signal is being raised run from the next raise on; a
// callback removed while it is being raised is not called again.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    // Returns an id for Remove.
    int Add(Callback callback) {
        int id = nextId_++;
        entries_.push_back({id, std::move(callback)});
        return id;
    }
    void Remove(int id) {
        for (auto& entry : entries_)
            if (entry.id == id) entry.callback = nullptr;
        dirty_ = true;
        if (depth_ == 0) Compact();
    }
    void Clear() {
        for (auto& entry : entries_)
            entry.callback = nullptr;
        dirty_ = true;
        if (depth_ == 0) Compact();
    }
    void operator()(Args... args) {
        ++depth_;
        size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i)
            if (entries_[i].callback) entries_[i].callback(args...);
        if (--depth_ == 0 && dirty_) Compact();
    }
    bool Empty() const {
        for (auto& entry : entries_)
            if (entry.callback) return false;
        return true;
    }

private:
    struct Entry {
        int id;
        Callback callback;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.callback; });
        dirty_ = false;
    }
    std::vector<Entry> entries_;
    int nextId_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
