#include "engine/core/Routine.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Free lists of coroutine frames by 64-byte size class; the frame loop is single-threaded.
constexpr std::size_t kClass = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are recycled
// An empty list takes a block of up to 16 frames, of about 8 KiB for the larger sizes.
constexpr std::size_t kBlockFrames = 16, kBlockBytes = 8192;

struct FreeNode {
    FreeNode* next;
};
FreeNode* gFree[kClasses] = {};

bool Ready(const Routine::promise_type& p) {
    switch (p.wait) {
        case Routine::Wait::None:
            return true;
        case Routine::Wait::Frame:
            return Time::frameCount > p.frame;
        case Routine::Wait::GameTime:
            return Time::frameCount > p.frame && Time::time >= p.until;
        case Routine::Wait::RealTime:
            return Time::frameCount > p.frame && Time::realtimeSinceStartup >= p.until;
        case Routine::Wait::Predicate:
            return p.predicate(p.predicateContext) == p.predicateResult;
        case Routine::Wait::Child:
            return false;
    }
    return true;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    std::size_t cls = (size + kClass - 1) / kClass;
    if (cls < kClasses && gFree[cls]) {
        FreeNode* node = gFree[cls];
        gFree[cls] = node->next;
        return node;
    }
    if (cls >= kClasses) return ::operator new(size);
    // An empty list takes a block of frames at once: a level's routines of one size reach their
    // most at once late and by ones (one more shot in the air), and each new most would otherwise
    // reach the heap in the middle of play. Blocks stay with the lists for the process.
    const std::size_t bytes = cls * kClass;
    const std::size_t frames = std::clamp<std::size_t>(kBlockBytes / bytes, 2, kBlockFrames);
    auto* block = static_cast<char*>(::operator new(bytes* frames));
    for (std::size_t i = 1; i < frames; ++i) {
        auto* node = reinterpret_cast<FreeNode*>(block + i * bytes);
        node->next = gFree[cls];
        gFree[cls] = node;
    }
    return block;
}

void Routine::promise_type::operator delete(void* p, std::size_t size) {
    std::size_t cls = (size + kClass - 1) / kClass;
    if (cls < kClasses) {
        auto* node = static_cast<FreeNode*>(p);
        node->next = gFree[cls];
        gFree[cls] = node;
        return;
    }
    ::operator delete(p);
}

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

void Routine::await_suspend(Handle awaiting) {
    auto& p = awaiting.promise();
    p.wait = Wait::Child;
    p.child = Release();
    p.child.promise().parent = awaiting;
    // The child runs now, up to its first wait, as a routine started directly would.
    p.child.resume();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::Wait::GameTime;
    p.frame = Time::frameCount;
    p.until = Time::time + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::Wait::RealTime;
    p.frame = Time::frameCount;
    p.until = Time::realtimeSinceStartup + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::Wait::Frame;
    p.frame = Time::frameCount;
}

namespace routine_detail {

namespace {
Routine::Handle Innermost(Routine::Handle h) {
    while (h.promise().wait == Routine::Wait::Child && h.promise().child)
        h = h.promise().child;
    return h;
}

// After `h` was resumed: while the innermost routine has finished, free it and resume its parent.
// Returns false when the root itself finished.
bool Unwind(Routine::Handle root, Routine::Handle h) {
    while (h.done()) {
        if (h == root) return false;
        Routine::Handle parent = h.promise().parent;
        parent.promise().child = {};
        parent.promise().wait = Routine::Wait::None;
        h.destroy();
        parent.resume();
        h = Innermost(parent);
    }
    return true;
}
}  // namespace

bool Begin(Routine::Handle root) {
    root.resume();
    return Unwind(root, Innermost(root));
}

bool Step(Routine::Handle root) {
    Routine::Handle h = Innermost(root);
    if (h.done()) return Unwind(root, h);
    if (!Ready(h.promise())) return true;
    h.promise().wait = Routine::Wait::None;
    h.resume();
    return Unwind(root, Innermost(h));
}

void DestroyTree(Routine::Handle root) {
    // Children first: a parent's frame owns nothing of its child's. Chains are a few deep, and
    // recursion keeps the end of every routine off the heap.
    if (!root) return;
    auto& p = root.promise();
    if (p.wait == Routine::Wait::Child && p.child) DestroyTree(p.child);
    root.destroy();
}

}  // namespace routine_detail
}  // namespace engine
