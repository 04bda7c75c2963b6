#pragma once

#include <memory>

namespace engine {

// Shared by an object and every handle to it; cleared when the object is really destroyed
// (at the end of the frame of a Destroy, or when its scene unloads).
struct Lifetime {
    bool alive = true;
};

// A reference across frames that knows when its object is gone. Get() is null after destruction;
// a default handle is empty.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object)  // NOLINT: a handle is made from a pointer as freely as a pointer is copied
        : object_(object), life_(object ? object->lifetime() : nullptr) {}

    T* Get() const { return life_ && life_->alive ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when the handle once pointed at an object that has since been destroyed.
    bool Destroyed() const { return life_ && !life_->alive; }
    void Reset() {
        object_ = nullptr;
        life_.reset();
    }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

private:
    T* object_ = nullptr;
    std::shared_ptr<Lifetime> life_;
};

}  // namespace engine
