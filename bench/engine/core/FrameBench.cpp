// One frame of the bare runtime: 1,000 active objects, each with two behaviours that do a
// little work in Update and FixedUpdate (about what a level's enemies and items do).
#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class Mover : public Behaviour {
public:
    float speed = 1;
    // Nothing resets velocity, so an object falls faster the longer the run lasts; the cost per
    // call stays the same.
    void FixedUpdate() override { velocity += -9.8f * Time::deltaTime; }
    void Update() override {
        transform().Translate({speed * Time::deltaTime, velocity * Time::deltaTime, 0});
    }
    float velocity = 0;
};

class Blinker : public Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
    // Undoes the increment from Update: 0 becomes 1, then flips back to 0, so ticks ends every
    // frame where it began.
    void LateUpdate() override { ticks ^= 1; }
};

void BM_Frame1000Objects(benchmark::State& state) {
    Time::Reset();
    World world;
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = world.CreateGameObject("obj");
        go->AddComponent<Mover>()->speed = static_cast<float>(i % 7);
        go->AddComponent<Blinker>();
    }
    // One untimed frame first, which keeps the objects' first-frame work out of the measurement.
    world.Frame(1.0f / 60.0f);
    for (auto _ : state)
        world.Frame(1.0f / 60.0f);
    state.SetLabel("1000 objects x 2 behaviours, 60 fps frame time");
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);

class Ticker : public Behaviour {
public:
    int n = 0;
    Routine Run() {
        for (;;) {
            // At 1/60 s a frame, 0.05 s is about three frames. The routines all start together
            // with equal waits, so they come due in the same frames and the frames between mostly
            // measure waiting.
            co_await WaitForSeconds(0.05f);
            ++n;
        }
    }
};

void BM_Frame1000Routines(benchmark::State& state) {
    Time::Reset();
    World world;
    for (int i = 0; i < 1000; ++i) {
        auto* t = world.CreateGameObject("r")->AddComponent<Ticker>();
        t->StartCoroutine(t->Run());
    }
    for (auto _ : state)
        world.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_Frame1000Routines)->Unit(benchmark::kMicrosecond);

}  // namespace
