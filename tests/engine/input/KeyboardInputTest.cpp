/*
 * Checks how Input turns key events into held, down and up readings, frame by frame. A table of
 * short event strings drives one parameterised test on Space, with the state carried from one
 * frame to the next. Separate tests cover a key held by script and keyboard together, the release
 * of held keys on focus loss, and the parsing of key names. Edges are read after the frame's
 * events are pumped and before the next BeginFrame clears them.
 */
#include <string>
#include <vector>

#include "InputTestSupport.h"

namespace engine::test {
namespace {

// One frame of a key's life: what happens to it during the frame ('d' down, 'u' up, 'r' a
// key-repeat down) and what the game must read afterwards.
struct KeyFrame {
    std::string events;
    // Expected GetKey, GetKeyDown and GetKeyUp, in that order. They are independent: after "ud" on
    // a held key all three are true.
    bool held, down, up;
};

// The frames run in order on one Input state, so an expectation depends on the frames before it.
// An empty event string still counts as a frame.
struct KeyCase {
    const char* name;
    std::vector<KeyFrame> frames;
};

// When a press and its release share a frame, the release waits for the next one: "du" reads held
// and down, then up a frame later, so a short tap is not lost. A key held since an earlier frame
// is released without delay, which is why "ud" shows both edges at once.
const KeyCase kKeyCases[] = {
    {"press, hold, release",
     {{"d", true, true, false},
      {"", true, false, false},
      {"u", false, false, true},
      {"", false, false, false}}},
    {"a tap within one frame is pressed, then released next frame",
     {{"du", true, true, false}, {"", false, false, true}, {"", false, false, false}}},
    {"released and pressed again within a frame reports both edges",
     {{"d", true, true, false}, {"ud", true, true, true}, {"", true, false, false}}},
    {"key repeat is not a new press",
     {{"d", true, true, false}, {"r", true, false, false}, {"rr", true, false, false}}},
    {"a release without a press is ignored", {{"u", false, false, false}}},
    {"two taps in one frame are one press",
     {{"dudu", true, true, false}, {"", false, false, true}}},
};

class KeyEdges : public InputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyEdges, HeldPressedReleasedPerFrame) {
    int frame = 0;
    for (const KeyFrame& f : GetParam().frames) {
        Input::BeginFrame();
        // One character is one event. 'r' is also a key-down, but with SDL's repeat flag set.
        for (char c : f.events)
            Push(KeyEvent(Key::Space, c != 'u', c == 'r'));
        Pump();
        SCOPED_TRACE(std::string(GetParam().name) + ", frame " + std::to_string(frame++));
        EXPECT_EQ(Input::GetKey(Key::Space), f.held);
        EXPECT_EQ(Input::GetKeyDown(Key::Space), f.down);
        EXPECT_EQ(Input::GetKeyUp(Key::Space), f.up);
        EXPECT_FALSE(Input::GetKey(Key::D)) << "other keys stay untouched";
    }
}

// Names the cases by index, because the readable names hold spaces and commas, which GoogleTest
// does not accept in test names. The readable name appears in the failure trace instead.
std::string CaseName(const ::testing::TestParamInfo<KeyCase>& param) {
    return "Case" + std::to_string(param.index);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, KeyEdges, ::testing::ValuesIn(kKeyCases), CaseName);

TEST_F(InputTest, ScriptAndKeyboardHoldTheSameKeyIndependently) {
    Frame();
    Push(KeyEvent(Key::A, true));
    // This acts at once, while the pushed key waits for the pump, so the script holds A first. The
    // keyboard then joins a key that is already down, and the frame still shows its press.
    Input::SimulateKey(Key::A, true);
    Pump();
    EXPECT_TRUE(Input::GetKeyDown(Key::A));

    Frame();
    Push(KeyEvent(Key::A, false));
    Pump();
    EXPECT_TRUE(Input::GetKey(Key::A)) << "the script still holds it";
    EXPECT_FALSE(Input::GetKeyUp(Key::A));

    Frame();
    // The keyboard let go a frame earlier, so this removes the last holder and gives the up edge
    // with no pump.
    Input::SimulateKey(Key::A, false);
    EXPECT_FALSE(Input::GetKey(Key::A));
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
}

TEST_F(InputTest, FocusLossReleasesEveryKeyAtOnce) {
    Frame();
    Push(KeyEvent(Key::A, true));
    Push(KeyEvent(Key::D, true));
    Pump();
    Frame();
    // One window event stands for the missing key-ups: keys released while another window has
    // focus send nothing here.
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Pump();
    EXPECT_FALSE(Input::GetKey(Key::A));
    EXPECT_FALSE(Input::GetKey(Key::D));
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
    EXPECT_TRUE(Input::GetKeyUp(Key::D));

    // The key-up that arrives after focus comes back must not report a second release.
    Frame();
    Push(KeyEvent(Key::A, false));
    Pump();
    EXPECT_FALSE(Input::GetKeyUp(Key::A));
    Frame();
    Push(KeyEvent(Key::A, true));
    Pump();
    EXPECT_TRUE(Input::GetKeyDown(Key::A)) << "a fresh press after focus returns is seen";
}

// Runs without the InputTest fixture, so the lookup must work with SDL not initialised. "enter"
// and "Return" lead to the same key, and an unrecognised or empty name gives Unknown.
TEST(KeyNames, ScriptNamesParse) {
    EXPECT_EQ(KeyFromName("space"), Key::Space);
    EXPECT_EQ(KeyFromName("A"), Key::A);
    EXPECT_EQ(KeyFromName("enter"), Key::Enter);
    EXPECT_EQ(KeyFromName("Return"), Key::Enter);
    EXPECT_EQ(KeyFromName("Left"), Key::Left);
    EXPECT_EQ(KeyFromName("Escape"), Key::Escape);
    EXPECT_EQ(KeyFromName("no such key"), Key::Unknown);
    EXPECT_EQ(KeyFromName(""), Key::Unknown);
    EXPECT_EQ(KeyName(Key::D), "D");
}

}  // namespace
}  // namespace engine::test
