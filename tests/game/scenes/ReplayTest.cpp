// Replays: the file's lines, and runs recorded as a window would play them (frame times that
// vary, events from the SDL queue) then played back headless by the game's own executable.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/Settings.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/Context.h"
#include "game/scenes/HeadlessDriver.h"
#include "game/scenes/RecentReplay.h"
#include "game/scenes/ReplayFile.h"
#include "tests/game/support/TemporarySettings.h"
#include "tests/game/support/TestRunFolder.h"
#include "tools/botdriver/BotAutoplayer.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Kind = engine::InputEvent::Kind;

// Binary mode keeps each byte as it is on disk. A file that cannot be opened gives an empty
// string, so this can serve in failure messages even when a run left no log.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A missing file gives a null value and malformed text a discarded one, since parse is told not to
// throw. Neither is an object, so the is_object checks further down catch both cases.
json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return in ? json::parse(in, nullptr, false) : json();
}

// ---- The file ----

TEST(ReplayFormat, EveryKindOfInputReadsBackAsItWasWritten) {
    // Starts an event with just its kind set; the fields a kind does not use keep their defaults,
    // which must not upset the comparison of formatted text at the end.
    auto event = [](Kind kind) {
        game::ReplayEvent e;
        e.input.kind = kind;
        return e;
    };
    game::ReplayFrame frame;
    // Compared for exact equality after parsing, so the text has to carry enough digits to give
    // back the same float.
    frame.frameTime = 0.0123456789f;
    frame.paused = true;
    auto key = event(Kind::Key);
    key.input.key = engine::Key::Space;
    key.input.down = true;
    // The two key events differ in their source as well as their key, so the written line has to
    // tell a scripted key from one on the keyboard.
    key.input.keySource = engine::KeySource::Script;
    frame.events.push_back(key);
    key.input.key = engine::Key::LeftShift;  // SDL's name has a space in it
    key.input.keySource = engine::KeySource::Keyboard;
    key.input.down = false;
    frame.events.push_back(key);
    auto touch = event(Kind::Pointer);
    touch.input.pointerSource = engine::PointerSource::Touch;
    // A negative device id and a finger id above 4294967296 check that both survive as signed,
    // 64-bit values; a 32-bit parse would lose the finger.
    touch.input.device = -7;
    touch.input.finger = 123456789012;
    touch.input.phase = engine::PointerPhase::Held;
    // One third has no exact decimal form, so it comes back equal only if it is written with full
    // double precision.
    touch.x = 1.0 / 3.0;
    touch.y = 719.25;
    frame.events.push_back(touch);
    auto button = event(Kind::PadButton);
    button.input.pad = 2;
    button.input.control = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    button.input.down = true;
    frame.events.push_back(button);
    auto axis = event(Kind::PadAxis);
    axis.input.pad = 2;
    axis.input.control = SDL_CONTROLLER_AXIS_LEFTY;
    // The lowest value a 16-bit axis can hold, whose magnitude is one more than the highest,
    // 32767.
    axis.input.value = -32768;
    frame.events.push_back(axis);
    auto removed = event(Kind::PadRemoved);
    removed.input.pad = 2;
    frame.events.push_back(removed);
    frame.events.push_back(event(Kind::ReleaseAll));

    game::ReplayHeader header;
    header.seed = 42;
    header.width = 1600;
    header.height = 720;
    // A header value must fit on one line of the file, so the line break inside the script is
    // written as a semicolon and comes back as one.
    header.adScript = "video ready\nvideo skipped";
    header.level = "1bonus";
    header.settings = "bug.txt.settings.db";
    header.fixedStepRemainder = 0.0125;
    // Frame 0 is left at its defaults: it has no events, and its paused value is unset, which has
    // to read back as unset and not as false.
    std::string text = game::FormatReplayHeader(header) + game::FormatReplayFrame(0, {}) +
                       game::FormatReplayFrame(1, frame);
    std::string error;
    auto replay = game::ParseReplay(text, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->header.adScript, "video ready;video skipped");
    EXPECT_EQ(replay->header.level, "1bonus");
    EXPECT_EQ(replay->header.width, 1600);
    EXPECT_EQ(replay->header.fixedStepRemainder, 0.0125);
    ASSERT_EQ(replay->frames.size(), 2u);
    EXPECT_EQ(replay->frames[1].frameTime, frame.frameTime);
    EXPECT_EQ(replay->frames[1].paused, true);
    EXPECT_FALSE(replay->frames[0].paused.has_value());
    EXPECT_EQ(replay->frames[1].events[2].x, touch.x) << "canvas units survive to the last bit";
    // Formatting the parsed frame again and comparing the text covers all seven events at once,
    // without a check for each field.
    EXPECT_EQ(game::FormatReplayFrame(1, replay->frames[1]), game::FormatReplayFrame(1, frame))
        << text;
}

TEST(ReplayFormat, AKilledRecordingEndsAtItsLastWholeFrame) {
    // A frame's events come before its "frame" line, and that line completes it. Here the text
    // breaks off inside "2 fra", so the Space press waiting for frame 2 is dropped and frames 0
    // and 1 remain.
    std::string text =
        "mirelos-quest replay 1\nseed 1\n0 D press\n0 frame 0.02\n1 kb:D release\n1 frame 0.03\n"
        "2 Space press\n2 fra";
    std::string error;
    auto replay = game::ParseReplay(text, error);
    ASSERT_TRUE(replay) << error;
    ASSERT_EQ(replay->frames.size(), 2u) << "frame 2 never got its frame line";
    EXPECT_EQ(replay->frames[1].frameTime, 0.03f);
    // The one event is the D release; the Space press of the unfinished frame must not end up in
    // the last whole one.
    EXPECT_EQ(replay->frames[1].events.size(), 1u);
}

TEST(ReplayFormat, AnotherVersionOrADamagedLineIsOneErrorNamingIt) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"mirelos-quest replay 2\n0 frame 0.02\n", "replay format 2"},
        {"0 D press\n0 frame 0.02\n", "not a replay"},
        {"", "not a replay"},
        {"mirelos-quest replay 1\nseed x\n", "line 2"},
        {"mirelos-quest replay 1\n0 frame 0.02\n1 D prezz\n1 frame 0.02\n", "line 3"},
        {"mirelos-quest replay 1\n0 frame 0.02\n0 frame 0.02\n", "frame 0 where frame 1"},
        {"mirelos-quest replay 1\n0 frame -1\n", "line 2"},
        {"mirelos-quest replay 1\n0 frame nan\n", "line 2"},
        {"mirelos-quest replay 1\n0 mouse down 1 y\n0 frame 0.02\n", "line 2"},
        {"mirelos-quest replay 1\n0 pad1:nosuch press\n0 frame 0.02\n", "line 2"},
        {"mirelos-quest replay 1\n0 frame 0.02\nseed 3\n", "line 3"},
        {"mirelos-quest replay 1\nsettings ../../home/save.db\n", "file name beside"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(game::ParseReplay(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
        // The error must stay on one line even though the texts it reports on have several.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// ---- The last minute, for F9 ----

TEST(RecentReplay, BeginsAtTheLatestStartAMinuteBackWithTheStoreAsItWasThen) {
    // Time here is made of the frame times handed to EndFrame, so minutes of play pass without
    // waiting. The coin count serves as a marker that tells which moment a saved store was copied
    // at.
    game_test::TemporarySettings settings("mq-recent");
    fs::path folder = settings.folder() / "replays";
    fs::create_directories(folder);
    fs::path leftover = folder / ".pending-999999999-0.settings.db";  // of a run long killed
    std::ofstream(leftover) << "x";
    // Keeps a window of 60 seconds. The constructor also clears the pending store of the dead run,
    // which the next line checks. It is held by pointer so that the test can destroy it before
    // looking at what remains in the folder.
    auto recent = std::make_unique<game::RecentReplay>(folder, 60);
    EXPECT_FALSE(fs::exists(leftover));
    // Ten frames a second with one key event each, so play(30) adds 300 frames and the frame
    // counts below are ten times the seconds kept.
    auto play = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            game::ReplayEvent e;
            e.input.kind = Kind::Key;
            e.input.key = engine::Key::D;
            recent->Observe(e);
            recent->EndFrame(0.1f);
        }
    };
    // Saves, then reads the result back from disk as a later replay would: the header names the
    // store to open beside the file. The results go out by reference because gtest's ASSERT macros
    // need a function that returns void. A coin count of -1 means the store has no such row.
    auto saved = [&](std::string& level, long& frames, int& coins) {
        std::string error;
        fs::path file = recent->Save(error);
        ASSERT_FALSE(file.empty()) << error;
        auto replay = game::LoadReplay(file, error);
        ASSERT_TRUE(replay) << error;
        level = replay->header.level;
        frames = static_cast<long>(replay->frames.size());
        auto store = engine::SettingsStore::Open(folder / replay->header.settings);
        coins = store->GetInt("Coin", -1);
    };
    std::string level;
    long frames = 0;
    int coins = 0;

    // Set before the start is marked, so the store copied for this start holds 1.
    engine::Settings::SetInt("Coin", 1);
    recent->MarkStart({});
    play(30);
    // The count is 2 when the second start is marked and 3 right after. A save from that start
    // must give 2, which shows that the store is copied at the mark and not at the save.
    engine::Settings::SetInt("Coin", 2);
    game::ReplayHeader second;
    second.level = "1_2";
    recent->MarkStart(second);
    engine::Settings::SetInt("Coin", 3);
    play(20);
    // At 50 s the second start is just 20 s old, short of the 60 s window, so the save reaches
    // back to the first: 30 s + 20 s, or 500 frames.
    saved(level, frames, coins);
    EXPECT_EQ(level, "") << "less than a minute since the second start: from the run's start";
    EXPECT_EQ(frames, 500);
    EXPECT_EQ(coins, 1);

    play(50);  // 100 s in: the second start, 70 s back, is the latest a minute back
    saved(level, frames, coins);
    EXPECT_EQ(level, "1_2");
    // The 20 s and 50 s played since the second start make 700 frames; the 300 frames before it
    // are left out.
    EXPECT_EQ(frames, 700);
    EXPECT_EQ(coins, 2) << "the store as it was when that start began";

    game::ReplayHeader third;
    third.level = "1_3";
    recent->MarkStart(third);
    // Now the third start is 70 s back and the second 140 s. Both are at least a minute old, and
    // the later one wins.
    play(70);
    saved(level, frames, coins);
    EXPECT_EQ(level, "1_3");
    EXPECT_EQ(frames, 700);
    // The total is a sum of 700 steps of 0.1f, which is not exact in binary, hence the tolerance.
    EXPECT_NEAR(recent->seconds(), 70, 1e-3) << "what lies before the latest start is let go";

    // Without a new start the recording would grow for as long as the game idles. Past the limit
    // it is dropped whole, so a save fails with a reason and the kept time falls to zero.
    play(game::RecentReplay::kMaxSeconds);  // idling in the menus: no level starts
    std::string error;
    EXPECT_TRUE(recent->Save(error).empty());
    EXPECT_NE(error.find("no level has started"), std::string::npos) << error;
    EXPECT_EQ(recent->seconds(), 0) << "nothing is kept for it";
    // Destroying the recorder has to remove the stores it still held for its starts; after that,
    // just the saved files, named "replay-", may be left.
    recent.reset();
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_TRUE(entry.path().filename().string().starts_with("replay-")) << entry.path();
}

// ---- Runs ----

// Every row of the store, "key type value" a line, to compare two saves.
std::string StoreRows(const fs::path& file) {
    // Opened read-only, so a missing store is an error and is not created empty by the comparison
    // itself. Sorting by key makes the text independent of the order in which rows were written.
    sqlite3* db = nullptr;
    std::string rows;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must be closed all the
        // same.
        sqlite3_close(db);
        // The path is part of the text, so two stores that both fail to open still compare as
        // different.
        return "cannot open " + file.string();
    }
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings ORDER BY key", -1, &select,
                       nullptr);
    while (select && sqlite3_step(select) == SQLITE_ROW)
        for (int c = 0; c < 3; ++c) {
            // A NULL column comes back as a null pointer, which std::string cannot be built from.
            const unsigned char* text = sqlite3_column_text(select, c);
            rows += std::string(text ? reinterpret_cast<const char*>(text) : "null") +
                    (c == 2 ? "\n" : " ");
        }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

// A window's frame times: anything from 1/240 s to 1/30 s, and now and then a hitch.
float WindowFrameTime(long frame) {
    // The hitch of a quarter second falls on frames 396, 793 and so on, one in 397.
    if (frame % 397 == 396) return 0.25f;
    // A new generator is seeded from the frame number alone, so a frame gets the same time in each
    // run and no state is carried between calls or tests.
    std::mt19937 random(static_cast<uint32_t>(frame) * 2654435761u + 17);
    return std::uniform_real_distribution<float>(1.0f / 240, 1.0f / 30)(random);
}

// Takes the event by value so that callers can pass a local; SDL copies it into its queue, and
// nothing needs to outlive the call.
void Push(SDL_Event e) {
    SDL_PushEvent(&e);
}
// The engine's key values are used as SDL scancodes directly. The rest of the event stays zero, so
// it does not count as a key repeat.
void PushKey(engine::Key key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(key);
    Push(e);
}
// SDL_Event is a union, so the member that matches the type must be filled: motion for a moving
// mouse, button for a press or release of the left button.
void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    Push(e);
}
// SDL gives finger positions as fractions of the window from 0 to 1, not pixels. Touch 1 and
// finger 7 are the ids expected in the recording as "touch:1:7".
void PushFinger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
}
// The value matters for an axis alone; for a button the event type already says whether it goes
// down or up. Pad 0 appears in the recording as "pad0".
void PushPad(Uint32 type, int control, int value) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_CONTROLLERAXISMOTION) {
        e.caxis.which = 0;
        e.caxis.axis = static_cast<Uint8>(control);
        e.caxis.value = static_cast<Sint16>(value);
    } else {
        e.cbutton.which = 0;
        e.cbutton.button = static_cast<Uint8>(control);
    }
    Push(e);
}

// What a player's hands add while the bot plays: fire taps on the keyboard and the gamepad, a
// stick resting off centre, a mouse drifting over the screen without a press.
void HandsBesideTheBot(long frame) {
    // Each action repeats with its own period (150, 211, 200 and 97 frames), so they keep meeting
    // the bot's keys and each other in new combinations. J is down from frame 40 to 43, then from
    // 190 to 193.
    if (frame % 150 == 40) PushKey(engine::Key::J, true);
    if (frame % 150 == 43) PushKey(engine::Key::J, false);
    if (frame % 211 == 90) PushPad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B, 0);
    if (frame % 211 == 92) PushPad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B, 0);
    if (frame % 200 == 50) PushPad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTX, 9000);
    if (frame % 200 == 120) PushPad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTX, 0);
    // The mouse moves 97 pixels to the right at a time and wraps at 1280: after x = 1261 at frame
    // 1261 comes x = 78 at frame 1358.
    if (frame % 97 == 0) PushMouse(SDL_MOUSEMOTION, static_cast<int>(frame % 1280), 300);
}

// A player on the devices alone: a click on the start panel's button, then the keyboard runs
// and jumps, the gamepad jumps, a finger taps the level, the window loses focus once and is
// minimised for a while.
void PlayerOnTheDevices(long frame) {
    // The click at y = 404 is looked for in the recording as "mouse down 640 316"; the two heights
    // add up to 720.
    if (frame == 3) PushMouse(SDL_MOUSEBUTTONDOWN, 640, 404);
    if (frame == 5) PushMouse(SDL_MOUSEBUTTONUP, 640, 404);
    // D is never released by an event of its own. Losing the focus at frame 600 lets go of held
    // keys, so it is pressed again at 610 to keep the player running.
    if (frame == 20 || frame == 610) PushKey(engine::Key::D, true);
    // Space is held for six frames at a time: 30 to 36, 75 to 81, and so on.
    if (frame % 45 == 30) PushKey(engine::Key::Space, true);
    if (frame % 45 == 36) PushKey(engine::Key::Space, false);
    if (frame == 300) PushPad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A, 0);
    if (frame == 310) PushPad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A, 0);
    if (frame == 400) PushFinger(SDL_FINGERDOWN, 0.5f, 0.3f);
    if (frame == 405) PushFinger(SDL_FINGERMOTION, 0.55f, 0.3f);
    if (frame == 410) PushFinger(SDL_FINGERUP, 0.55f, 0.3f);
    auto window = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Push(e);
    };
    if (frame == 600) window(SDL_WINDOWEVENT_FOCUS_LOST);
    // Pushed at frames 700 and 720, these are expected in the recording as a pause at 701 and a
    // resume at 721.
    if (frame == 700) window(SDL_WINDOWEVENT_MINIMIZED);
    if (frame == 720) window(SDL_WINDOWEVENT_RESTORED);
}

// Record plays in the test process, Replay starts the executable on the file, and ExpectSameEnd
// compares what both left behind. They meet through fixed names in the run folder: "recorded" and
// "recorded.json" for the first run, and the name given to Replay for the second.
class ReplayRun : public ::testing::Test {
protected:
    void SetUp() override { game::Context::isInit = false; }  // each run starts as a process does

    // The game in this process, recorded as it plays: frame times and devices from the test.
    json Record(const std::string& level, bool bot, long frames, std::function<void(long)> hands) {
        game::RunOptions o;
        o.headless = true;
        o.settingsFolder = folder() / "recorded";
        o.level = level;
        o.bot = bot;
        o.frames = frames;
        o.recordFile = folder() / "run.replay";
        o.dumpFile = folder() / "recorded.json";
        o.frameTimeOf = WindowFrameTime;
        o.beforeFrame = std::move(hands);
        // EXPECT and not ASSERT, because this function returns a value. After a failed run the
        // dump may be missing; it then reads as null and the caller's check stops the test.
        EXPECT_EQ(game::RunGame(o, bot::AutoplayBotFactory()), 0);
        return ReadJson(o.dumpFile);
    }

    // The game's executable plays a replay; its exit code, with the dump and its store.
    int Replay(const fs::path& file, const std::string& name) {
        // Settings, dump and log all take the given name, so a replay has a store of its own and
        // leaves the recorded one untouched for the comparison.
        std::string command = std::string(MQ_GAME_BINARY) + " --headless --replay " +
                              file.string() + " --settings " + (folder() / name).string() +
                              " --dump " + (folder() / (name + ".json")).string() + " > " +
                              (folder() / (name + ".log")).string() + " 2>&1";
        int status = std::system(command.c_str());
        // If the shell did not exit normally the result is -1, which no real exit code can equal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The recorded run and its replay ended in the same state: player, coins, panels, HUD, ads,
    // sounds, errors, and every row of the store.
    void ExpectSameEnd(const json& recorded, const std::string& replayed) {
        ASSERT_TRUE(recorded.is_object());
        json again = ReadJson(folder() / (replayed + ".json"));
        ASSERT_TRUE(again.is_object()) << ReadText(folder() / (replayed + ".log"));
        json live = recorded;
        live.erase("bot");  // the replay has the bot's keys, not the bot
        // Notifications are scheduled in wall-clock time, which a replay does not carry.
        live.erase("notifications");
        again.erase("notifications");
        // Player and frame are compared first so that a difference there shows up as a short
        // message before the whole dump is printed.
        EXPECT_EQ(live["player"], again["player"]);
        EXPECT_EQ(live["frame"], again["frame"]);
        // The keys of a JSON object are kept sorted, so equal states give equal text, and the
        // indented form lets gtest show the lines that differ.
        EXPECT_EQ(live.dump(1), again.dump(1));
        EXPECT_EQ(StoreRows(folder() / "recorded" / "settings.db"),
                  StoreRows(folder() / replayed / "settings.db"));
    }

    const fs::path& folder() const { return run_.path(); }
    game_test::TestRunFolder run_{"mq-replay"};
};

// The parameter is the name of the level to play.
class BotReplay : public ReplayRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(BotReplay, ABotRunOfWorldOneRecordedAtWindowFrameTimesReplaysToTheSameEnd) {
    // At these frame times 30000 frames are nearly ten minutes of play. The bot's outcome must no
    // longer be "playing", so the level was decided and not cut off by the limit.
    json recorded = Record(GetParam(), true, 30000, HandsBesideTheBot);
    ASSERT_TRUE(recorded.is_object());
    EXPECT_NE(recorded["bot"]["outcome"], "playing") << recorded["bot"].dump();
    ASSERT_EQ(Replay(folder() / "run.replay", "replayed"), 0);
    ExpectSameEnd(recorded, "replayed");
}

INSTANTIATE_TEST_SUITE_P(WorldOne, BotReplay, ::testing::Values("1_1", "1_2", "1_3", "1_4"));

TEST_F(ReplayRun, KeyboardMouseGamepadAndFingerReplayToTheSameEnd) {
    // 900 frames reach past the last scripted window event, the restore at frame 720.
    json recorded = Record("1_1", false, 900, PlayerOnTheDevices);
    std::string text = ReadText(folder() / "run.replay");
    // Equal ends alone would not show an input that had no effect in either run, so each device
    // must also be seen in the file. The line breaks around the pause and resume entries make them
    // match whole lines.
    for (const char* seen : {" kb:D press", " mouse down 640 316", " pad0:a press",
                             " touch:1:7 move ", " release-all", "\n701 pause\n", "\n721 resume\n"})
        EXPECT_NE(text.find(seen), std::string::npos) << seen;
    ASSERT_EQ(Replay(folder() / "run.replay", "replayed"), 0);
    ExpectSameEnd(recorded, "replayed");
}

TEST_F(ReplayRun, ARecordingKilledPartWayReplaysToItsLastWholeFrame) {
    fs::path file = folder() / "killed.replay";
    std::ofstream(folder() / "input.txt") << "5 ui:ButtonContinue press\n"
                                             "6 ui:ButtonContinue release\n"
                                             "10 D press\n"
                                             "t3 Space press\n";
    // The child becomes the game through execl, so the kill below hits the game itself with no
    // shell in between.
    pid_t child = fork();
    if (child == 0) {
        std::string settings = (folder() / "killed").string(),
                    input = (folder() / "input.txt").string(), record = file.string();
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        // The frame limit is far beyond what can be played before the kill, so the run does not
        // end by itself.
        execl(MQ_GAME_BINARY, MQ_GAME_BINARY, "--headless", "--level", "1_1", "--frames",
              "100000000", "--settings", settings.c_str(), "--input", input.c_str(), "--record",
              record.c_str(), static_cast<char*>(nullptr));
        // Reached just when execl fails. Leaving with _exit keeps the child from running the rest
        // of the test or the parent's exit handlers, and the parent then sees an exit instead of a
        // signal.
        _exit(127);
    }
    // This must hold before the kill: a failed fork gives -1, and kill(-1) would signal all
    // processes the user may signal.
    ASSERT_GT(child, 0);
    // Waits for 40000 bytes of recording or 20 seconds. The size is asked for once the file
    // exists, since file_size throws on a missing one.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline &&
           (!fs::exists(file) || fs::file_size(file) < 40000))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // SIGKILL cannot be caught, so the game gets no chance to flush or close the recording, which
    // ends wherever the last write got to.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";

    std::string error;
    auto killed = game::LoadReplay(file, error);
    ASSERT_TRUE(killed) << error;
    long frames = static_cast<long>(killed->frames.size());
    ASSERT_GT(frames, 1000);
    ASSERT_EQ(Replay(file, "replayed"), 0);
    json replayed = ReadJson(folder() / "replayed.json");
    // The replay must have played exactly the whole frames the parser found, with none lost or
    // added at the torn end.
    EXPECT_EQ(replayed["frame"], frames);

    // The same run stopped by itself after that many frames ends in the same state.
    fs::path whole = folder() / "whole.json";
    // The killed run left no dump to compare with. This run has the same level and input, stops at
    // the same frame and uses a fresh settings folder, so it supplies the state the replay should
    // reach.
    std::string command = std::string(MQ_GAME_BINARY) + " --headless --level 1_1 --frames " +
                          std::to_string(frames) + " --settings " + (folder() / "whole").string() +
                          " --input " + (folder() / "input.txt").string() + " --dump " +
                          whole.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    json alone = ReadJson(whole);
    alone.erase("notifications");  // scheduled in wall-clock time
    replayed.erase("notifications");
    EXPECT_EQ(alone.dump(1), replayed.dump(1));
}

TEST_F(ReplayRun, AnotherVersionOrADamagedReplayStopsWithOneErrorLine) {
    // The second text is damaged in frame 1 with a good frame 2 after it. Unlike a file that
    // merely breaks off at its end, it must be refused as a whole.
    const char* files[] = {
        "mirelos-quest replay 7\nseed 1\n0 frame 0.02\n",
        "mirelos-quest replay 1\nseed 1\n0 frame 0.02\n1 D press\n1 frame 0.0\xff\n2 frame 0.02\n",
    };
    for (const char* text : files) {
        fs::path file = folder() / "bad.replay";
        std::ofstream(file, std::ios::binary) << text;
        // Clears any dump from the previous text, so the check below speaks for this run; removing
        // a missing file is not an error.
        fs::remove(folder() / "bad.json");
        EXPECT_EQ(Replay(file, "bad"), 2) << text;
        std::string log = ReadText(folder() / "bad.log");
        // One line break in the log means one line of output, and it has to name the file.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(file.string()), std::string::npos) << log;
        EXPECT_FALSE(fs::exists(folder() / "bad.json")) << "nothing was played";
    }
}

TEST_F(ReplayRun, F9InAWindowSavesWhatJustHappenedAndItReplaysToTheSameEnd) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is needed for a window";
    // F9 comes at frame 200 of a run of 201 frames, so the saved replay reaches the end of the run
    // and can be compared with its final dump.
    std::ofstream(folder() / "input.txt") << "5 ui:ButtonContinue press\n"
                                             "6 ui:ButtonContinue release\n"
                                             "10 D press\n"
                                             "100 Space press\n"
                                             "200 F9 press\n";
    // Under the sanitizers: the X11 libraries' D-Bus connection keeps an allocation to the end,
    // which is theirs, not the game's.
    std::ofstream(folder() / "lsan.supp") << "leak:libdbus-1.so\n";
    // The run has neither --headless nor --record: it plays in a real window on a virtual display,
    // and its replay comes from F9 alone. The settings and dump use the "recorded" names because
    // ExpectSameEnd looks for them there.
    std::string command =
        "LSAN_OPTIONS=suppressions=" + (folder() / "lsan.supp").string() + " xvfb-run -a " +
        std::string(MQ_GAME_BINARY) + " --level 1_1 --frames 201 --settings " +
        (folder() / "recorded").string() + " --input " + (folder() / "input.txt").string() +
        " --dump " + (folder() / "recorded.json").string() + " > " +
        (folder() / "window.log").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadText(folder() / "window.log");
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(folder() / "recorded" / "replays"))
        saved.push_back(entry.path());
    // Exactly two files also means that no pending store was left behind.
    ASSERT_EQ(saved.size(), 2u) << "the replay and its store";
    // A directory is listed in no particular order.
    std::sort(saved.begin(), saved.end());  // ".settings.db" sorts before ".txt"
    // Both files must share one stem. Cutting ".txt" from "replay-X.txt" leaves 8 characters, and
    // the first 8 of "replay-X.settings.db" with ".txt" added must give the same path.
    EXPECT_EQ(saved[0].string().substr(0, saved[1].string().size() - 4) + ".txt",
              saved[1].string());
    ASSERT_EQ(Replay(saved[1], "replayed"), 0);
    ExpectSameEnd(ReadJson(folder() / "recorded.json"), "replayed");
}

}  // namespace
