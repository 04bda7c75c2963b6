/*
 * Turns the command line into options and carries out one whole run of the game, with or without a
 * window. RunGame checks the assets, prepares a replay, builds the application, chooses the ads,
 * registers the scenes and settles the level, all before the first scene loads. Two hooks then
 * drive each frame: one feeds input before it, the other takes screenshots and notices failed
 * levels after it. The dump is written last, while the application and the locals its sections
 * read are still alive.
 */
#include "game/scenes/HeadlessDriver.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/app/StandardModules.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Timings.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/scenes/AssetCheck.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/InputScript.h"
#include "game/scenes/MapWatcher.h"
#include "game/scenes/ReplaySession.h"
#include "game/scenes/RunServices.h"
#include "game/services/MaxAdController.h"
#include "game/templates/GameLayers.h"
#include "platform/ads/AdBuildSettings.h"
#include "platform/ads/HouseAdSdk.h"
#include "platform/ads/ScriptedAdSdk.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/appopen/HouseAppOpenSdk.h"

namespace game {

namespace {

// The newest error lines of the run, for the dump: a session of hours must not keep every line.
class ErrorLines {
public:
    static constexpr size_t kKept = 256;

    // Makes room before adding: after 300 errors the newest 256 are held and dropped_ is 44, which
    // Json reports as an extra first entry.
    void Add(std::string_view line) {
        if (lines_.size() == kKept) {
            lines_.pop_front();
            ++dropped_;
        }
        lines_.emplace_back(line);
    }
    nlohmann::json Json() const {
        nlohmann::json out = nlohmann::json::array();
        if (dropped_ > 0) out.push_back(std::to_string(dropped_) + " earlier error lines left out");
        for (const std::string& line : lines_)
            out.push_back(line);
        return out;
    }

private:
    std::deque<std::string> lines_;
    long dropped_ = 0;
};

// Accepts a fraction or a plain number: "1/60" is split at the slash and gives about 0.0167. Text
// that is not a number makes the conversion throw, which becomes false here, so the caller can
// give its own message.
bool ParseFrameTime(const std::string& text, float& out) {
    try {
        size_t used = 0;
        if (auto slash = text.find('/'); slash != std::string::npos) {
            double num = std::stod(text.substr(0, slash), &used);
            double den = std::stod(text.substr(slash + 1));
            if (den <= 0) return false;
            out = static_cast<float>(num / den);
        } else {
            out = std::stof(text, &used);
            // The whole text must be a number: "0.02s" uses four of its five characters and is
            // refused.
            if (used != text.size()) return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    // Written as two positive tests, so a NaN is refused as well.
    return out > 0 && out <= 1;
}

}  // namespace

const char* Usage() {
    return "usage: mirelos-quest [options]\n"
           "  --headless             no window and no sound; frames step a fixed time\n"
           "  --fullscreen           start in fullscreen (F11 or Alt+Enter toggles)\n"
           "  --size W H             window (or headless surface) size in pixels\n"
           "  --settings DIR         folder of the settings store (default: the user data folder)\n"
           "  --level ID             play this level, e.g. 1_2 or 1bonus\n"
           "  --map FILE             add a map file (named level<ID>.json) and play it\n"
           "  --frame-time T         headless frame time in seconds, e.g. 1/60 or 0.02\n"
           "  --input FILE           scripted input: '<frame|tSECONDS> <key|ui:name> "
           "press|release'\n"
           "  --frames N             stop after N frames\n"
           "  --seconds S            stop after S seconds of frame time\n"
           "  --screenshot N:FILE    save a PNG after frame N (repeatable)\n"
           "  --dump FILE            write the state as JSON at the end\n"
           "  --seed N               seed of the game's random numbers\n"
           "  --ads SCRIPT           ad outcomes, e.g. \"video ready; video skipped\" (headless\n"
           "                         runs never show house ads; without this every ad fills\n"
           "                         and ends well)\n"
           "  --bot                  the autoplay bot plays until the level is finished, the\n"
           "                         key is reached or the player dies (see tools/bot)\n"
           "  --record FILE          write the run as a replay (its store copied beside it)\n"
           "  --replay FILE          play a replay back, to the frame its recording ended\n"
           "  --cheats               the main menu shows the testers' cheat button\n"
           "  --remote-config FILE   the JSON file a remote-configuration fetch reads\n"
           "  --watch                rebuild the level when its map file changes on disk\n"
           "  --timings              print process start -> first present and map open ->\n"
           "                         first level present, in milliseconds\n";
}

// Returns false both for a bad command line and for a request for help; an empty error tells the
// second from the first. Options read before a failure stay set in o. A repeated option replaces
// its earlier value, except screenshots, which add up. A headless run with no frame count, length
// or replay is given 600 frames, ten seconds at 1/60.
bool ParseRunOptions(int argc, char** argv, RunOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as it stands, even one that begins with dashes, and moves i past
        // it so that the loop does not read it as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // Declared outside the try block so that the catch below can quote the value that failed
        // to convert.
        std::string v;
        try {
            if (a == "--headless") {
                o.headless = true;
            } else if (a == "--fullscreen") {
                o.fullscreen = true;
            } else if (a == "--size") {
                std::string h;
                // The operands are read left to right, so the width is taken before the height.
                if (!value(v) || !value(h)) return false;
                o.width = std::stoi(v);
                o.height = std::stoi(h);
                if (o.width < 64 || o.height < 64 || o.width > 8192 || o.height > 8192) {
                    error = "--size wants two numbers between 64 and 8192";
                    return false;
                }
            } else if (a == "--settings") {
                if (!value(v)) return false;
                o.settingsFolder = v;
            } else if (a == "--level") {
                if (!value(o.level)) return false;
            } else if (a == "--map") {
                if (!value(v)) return false;
                o.mapFile = v;
            } else if (a == "--frame-time") {
                if (!value(v)) return false;
                if (!ParseFrameTime(v, o.frameTime)) {
                    error = "--frame-time wants seconds in (0, 1], e.g. 1/60";
                    return false;
                }
            } else if (a == "--input") {
                if (!value(v)) return false;
                o.inputFile = v;
            } else if (a == "--frames") {
                if (!value(v)) return false;
                o.frames = std::stol(v);
            } else if (a == "--seconds") {
                if (!value(v)) return false;
                o.seconds = std::stod(v);
            } else if (a == "--screenshot") {
                if (!value(v)) return false;
                auto colon = v.find(':');
                if (colon == std::string::npos) {
                    error = "--screenshot wants FRAME:FILE";
                    return false;
                }
                // The first colon separates the two, so "120:shots/a:b.png" means frame 120 and
                // the path "shots/a:b.png".
                o.screenshots.emplace_back(std::stol(v.substr(0, colon)), v.substr(colon + 1));
            } else if (a == "--dump") {
                if (!value(v)) return false;
                o.dumpFile = v;
            } else if (a == "--ads") {
                if (!value(o.adScript)) return false;
            } else if (a == "--seed") {
                if (!value(v)) return false;
                o.seed = static_cast<unsigned>(std::stoul(v));
            } else if (a == "--bot") {
                o.bot = true;
            } else if (a == "--watch") {
                o.watch = true;
            } else if (a == "--timings") {
                o.timings = true;
            } else if (a == "--record") {
                if (!value(v)) return false;
                o.recordFile = v;
            } else if (a == "--replay") {
                if (!value(v)) return false;
                o.replayFile = v;
            } else if (a == "--cheats") {
                o.cheats = true;
            } else if (a == "--remote-config") {
                if (!value(v)) return false;
                o.remoteConfigFile = v;
            } else if (a == "--help" || a == "-h") {
                error = "";
                return false;
            } else {
                error = "unknown option " + a;
                return false;
            }
        } catch (const std::exception&) {
            error = "bad value for " + a + ": " + v;
            return false;
        }
    }
    // Never run forever; a replay ends where its recording did.
    if (o.headless && o.frames <= 0 && o.seconds <= 0 && o.replayFile.empty()) o.frames = 600;
    return true;
}

// The registered sections write into the same object as the fields above them. Some of them read
// locals of RunGame, so this must be called before that function removes them.
nlohmann::json DumpState(engine::Application& app) {
    nlohmann::json out;
    out["scene"] = app.world().activeScene().name();
    out["frame"] = app.frame();
    out["time"] = engine::Time::time;
    out["realtime"] = engine::Time::realtimeSinceStartup;
    out["timeScale"] = engine::Time::timeScale;
    WriteDumpSections(out);
    if (auto* audio = app.world().FindSystem<engine::AudioSystem>())
        out["audio"] = audio->RecordingLines();
    return out;
}

namespace {

// Adds the map file to the catalogue under its own name; returns the level identifier it
// carries ("level9_9.json" -> "9_9"), or empty when the file is unusable.
std::string AddExtraMap(const std::filesystem::path& file) {
    std::string name = file.stem().string();
    // A stem of exactly five characters is "level" alone, which carries no identifier.
    if (name.rfind("level", 0) != 0 || name.size() == 5) {
        engine::Log::Error("A map file must be named level<ID>.json: " + file.string());
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Cannot read map file " + file.string());
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    // The catalogue gets the full name, "level9_9", while the caller gets "9_9"; RunGame puts the
    // "level" back when it looks the map up.
    MapAssetManager::Shared().AddMap(name, text.str());
    return name.substr(5);
}

}  // namespace

// Returns 0 for a good run, 1 when a level, map, screenshot or dump failed, 2 when the options,
// bot, ad script or replay cannot be used, and kExitAssetsUnusable when the assets fail their
// check.
int RunGame(const RunOptions& options, const AutoplayerFactory& makeAutoplayer) {
    RunOptions o = options;
    if (o.timings) engine::Timings::Enable();
    // Comes before the application is built, so that a broken installation gives the player a
    // message instead of a half-started game.
    if (std::string problem = FindAssetProblem(engine::Platform::AssetFolder()); !problem.empty()) {
        ReportStartupFailure(problem, !o.headless);
        return kExitAssetsUnusable;
    }
    if (o.bot && !makeAutoplayer) {
        engine::Log::Error("--bot: this build of the game has no autoplay bot");
        return 2;
    }
    ReplaySession replay;
    if (std::string problem; !replay.Prepare(o, problem)) {
        std::fprintf(stderr, "mirelos-quest: %s\n", problem.c_str());
        return 2;
    }
    // Seeded before the application and the scenes exist, so that random numbers drawn during
    // set-up already follow the run's seed.
    engine::Random::InitState(o.seed);
    engine::AppConfig config;
    config.headless = o.headless;
    config.fullscreen = o.fullscreen;
    config.width = o.width;
    config.height = o.height;
    config.headlessFrameTime = o.frameTime;
    config.maxFrames = o.frames;
    config.maxSeconds = o.seconds;
    config.userDataFolder = o.settingsFolder;

    ErrorLines errors;
    // The listener holds a reference to the local errors, so every return from here on must remove
    // it first. Errors logged before this point are not in the dump.
    int listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.Add(line);
    });
    AddDumpSection("errors", [&](nlohmann::json& out) { out = errors.Json(); });

    engine::Application app(config);
    engine::AddStandardModules(app);
    app.Initialise();
    // A house ad seed takes precedence over a script. With neither, a headless run still gets a
    // scripted SDK from the empty script, while a window run keeps whatever is installed already.
    if (o.houseAdSeed) {
        platform::ads::HouseAdSettings house = platform::ads::AdBuildSettings::Get().house;
        house.seed = *o.houseAdSeed;
        platform::ads::AdSdk::Install(std::make_unique<platform::ads::HouseAdSdk>(house));
        // The app-open cards roll the same way: a window run and its replay meet the same ones,
        // on the run's own clock.
        platform::appopen::AppOpenAdSdk::Install(
            std::make_unique<platform::appopen::HouseAppOpenSdk>(house));
    } else if (o.headless || !o.adScript.empty()) {
        // A headless run cannot close a full-screen card, so its ads are scripted.
        std::string problem;
        auto scripted = platform::ads::ScriptedAdSdk::FromScript(o.adScript, problem);
        if (!scripted) {
            engine::Log::Error("--ads: " + problem);
            engine::Log::RemoveListener(listener);
            return 2;
        }
        platform::ads::AdSdk::Install(std::move(scripted));
    }
    ConfigureServices(o);
    AddDumpSection("ads", [](nlohmann::json& out) { out = MaxAdController::DumpAds(); });
    AddDumpSection("analytics",
                   [](nlohmann::json& out) { out = platform::analytics::DumpAnalytics(); });
    GameLayers::Define();
    // The scenes are loaded by name further down, so they must be registered first.
    RegisterGameScenes(app.world());

    // A level a script or CI asks for and cannot have ends the run with an error at once.
    std::string level = o.level;
    // The map is added before the level is looked up, so --level may name the very map that --map
    // brings. An explicit --level wins: with "--map level9_9.json" alone the run plays 9_9, but
    // with "--level 1_2" as well it plays 1_2.
    std::string extra = o.mapFile.empty() ? "" : AddExtraMap(o.mapFile);
    if (level.empty()) level = extra;
    // A map file that cannot be used ends the run even when --level names a good level.
    const bool mapUnusable = !o.mapFile.empty() && extra.empty();
    // An empty level is not an error; it means that the run starts at the first scene.
    const bool levelUnknown = !level.empty() && !MapAssetManager::Shared().LoadMap("level" + level);
    if (levelUnknown) engine::Log::Error("Level " + level + " is not among the game's maps");
    if (mapUnusable || levelUnknown) {
        engine::Log::RemoveListener(listener);
        return 1;
    }

    InputScript script;
    if (!o.inputFile.empty()) {
        std::vector<std::string> problems;
        // Problems in the script are logged without ending the run; if nothing could be loaded,
        // script stays as it was constructed.
        if (auto loaded = InputScript::Load(o.inputFile.string(), problems)) script = *loaded;
        for (auto& p : problems)
            engine::Log::Error(p);
    }
    std::unique_ptr<Autoplayer> autoplay;
    // The factory may return null; the run then goes on without a bot and without its dump
    // section.
    if (o.bot && (autoplay = makeAutoplayer())) {
        AddDumpSection("bot", [&](nlohmann::json& out) { out = autoplay->Report(); });
    }
    std::optional<MapWatcher> watcher;
    if (o.watch) {
        watcher.emplace(o.mapFile);
        AddDumpSection("watch", [&](nlohmann::json& out) { out = watcher->Report(); });
    }
    // The order within a frame matters: the replay goes first, then the caller's own hook, then a
    // changed map is picked up, so that scripted input and the bot act on the world as it stands
    // after that. The bot comes last and ends the run once it is done.
    app.beforeFrame = [&](long frame) {
        replay.BeforeFrame(frame);
        if (o.beforeFrame) o.beforeFrame(frame);
        if (watcher) watcher->Poll(app.world());
        script.Apply(app.world(), frame);
        if (!autoplay) return;
        autoplay->Step(app.world());
        if (autoplay->Done()) app.Quit();
    };

    int code = 0;
    auto* display = app.FindModule<engine::DisplayModule>();
    // Only failures beyond this count are held against the run, so those of an earlier run in the
    // same process do not matter. It must be read before the first scene loads.
    const int failedLoads = MapLoader::FailedLoads();
    std::vector<bool> taken(o.screenshots.size(), false);
    app.afterFrame = [&](long frame) {
        for (size_t i = 0; i < o.screenshots.size(); ++i) {
            auto& [at, path] = o.screenshots[i];
            if (at != frame) continue;
            taken[i] = true;
            // A screenshot that cannot be saved changes the exit code but does not stop the run.
            // It still counts as taken, so it is not reported again at the end.
            if (!display || !display->SaveScreenshot(path)) code = 1;
        }
        replay.AfterFrame(frame);
        // A headless run is a script's or a test's: a level that cannot be built fails it.
        if (o.headless && MapLoader::FailedLoads() > failedLoads) {
            code = 1;
            app.Quit();
        }
    };

    if (std::string problem; !replay.Start(app, o, level, problem)) {
        std::fprintf(stderr, "mirelos-quest: %s\n", problem.c_str());
        engine::Log::RemoveListener(listener);
        RemoveDumpSection("errors");
        return 2;
    }
    // Recorded frame times come before a caller's own source; with neither, the application keeps
    // its own timing.
    if (replay.replaying())
        app.frameTimeOf = [&](long frame) { return replay.FrameTime(frame); };
    else if (o.frameTimeOf)
        app.frameTimeOf = o.frameTimeOf;
    if (level.empty()) {
        app.world().scenes().LoadSceneImmediate("FirstLoadScene");
    } else {
        // Straight into a level: the start-up work the first scene would do, then the level.
        Context::Init();
        // Set before the scene loads, so that code run while it is being built already finds the
        // chosen level.
        GameData::world = level;
        app.world().scenes().LoadSceneImmediate("MainGame");
    }
    app.Run();
    // A screenshot asked for at frame 900 of a run that stopped at 600 is an error, so a script
    // does not wait for a file that never came. This runs before the dump and with the listener
    // still in place, so the dump lists these errors.
    for (size_t i = 0; i < o.screenshots.size(); ++i) {
        if (taken[i]) continue;
        auto& [at, path] = o.screenshots[i];
        engine::Log::Error("--screenshot " + std::to_string(at) + ":" + path +
                           ": the run ended after " + std::to_string(app.frame()) +
                           " frames, before that frame");
        code = 1;
    }

    if (!o.dumpFile.empty()) {
        std::ofstream out(o.dumpFile);
        out << DumpState(app).dump(2) << "\n";
        // One test after writing covers both a file that did not open and a failed write, since
        // either leaves the stream in a failed state.
        if (!out) {
            engine::Log::Error("Cannot write the dump to " + o.dumpFile.string());
            code = 1;
        }
    }
    engine::Log::RemoveListener(listener);
    // These sections read this run's locals.
    RemoveDumpSection("errors");
    RemoveDumpSection("bot");
    RemoveDumpSection("watch");
    return code;
}

}  // namespace game
