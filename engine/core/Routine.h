#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

// A timed routine: a C++ coroutine that waits on the frame loop's clocks.
//
//   Routine IEBlink() {
//       co_await WaitForSeconds(0.5f);      // game time: frozen at time scale 0
//       co_await WaitForSecondsRealtime(1); // real time: runs while the world is frozen
//       co_await NextFrame();
//       co_await IEOther();                 // runs another routine to its end
//   }
//
// Routines are started by a Behaviour (StartCoroutine), run synchronously up to their first wait,
// and are resumed after Update on a later frame. They end with their owner's deactivation.
// Routine frames come from a free list, so starting one does not reach the heap once warm.
class Routine {
public:
    enum class Wait : uint8_t { None, Frame, GameTime, RealTime, Predicate, Child };

    struct promise_type {
        Wait wait = Wait::None;
        int frame = 0;     // frame count when it suspended
        double until = 0;  // clock value at which it may resume
        bool (*predicate)(const void*) = nullptr;
        const void* predicateContext = nullptr;
        bool predicateResult = true;  // resume when predicate() == predicateResult
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a child; the awaiting routine continues when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Drives one routine tree; used by the frame loop.
namespace routine_detail {
// Resumes the innermost waiting routine if its wait is over, unwinding finished children.
// Returns false once the whole routine has finished.
bool Step(Routine::Handle root);
// Runs a freshly started routine up to its first wait. Returns false if it finished already.
bool Begin(Routine::Handle root);
void DestroyTree(Routine::Handle root);
}  // namespace routine_detail

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the first frame on which `condition()` holds (checked after Update). The callable
// must stay alive while waiting, which it does as a temporary of the co_await expression.
template <class F>
struct WaitUntil {
    explicit WaitUntil(F f) : condition(std::move(f)) {}
    F condition;
    bool await_ready() { return condition(); }
    void await_suspend(Routine::Handle h) {
        auto& p = h.promise();
        p.wait = Routine::Wait::Predicate;
        p.predicate = [](const void* c) { return (*static_cast<const F*>(c))(); };
        p.predicateContext = &condition;
        p.predicateResult = true;
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
