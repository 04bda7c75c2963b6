#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine::test {

// Real SDL (dummy video driver) with its event queue: events are pushed with SDL_PushEvent and
// pumped into Input as the application's main loop does.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        SDL_Quit();
    }

    // One frame of the main loop: BeginFrame, then every queued event.
    static void Frame() {
        Input::BeginFrame();
        Pump();
    }
    static void Pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            Input::HandleEvent(event);
    }
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    static SDL_Event KeyEvent(Key key, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.scancode = static_cast<SDL_Scancode>(key);
        return e;
    }
    static SDL_Event WindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = data1;
        e.window.data2 = data2;
        return e;
    }
};

}  // namespace engine::test
