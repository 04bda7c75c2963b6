#include "game/scenes/HeadlessDriver.h"

#include <cstdlib>
#include <fstream>
#include <map>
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
#include "game/scenes/AssetCheck.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/InputScript.h"
#include "game/scenes/RunServices.h"
#include "game/services/MaxAdController.h"
#include "game/templates/GameLayers.h"
#include "platform/ads/ScriptedAdSdk.h"
#include "platform/analytics/AnalyticsService.h"

namespace game {

namespace {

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
            if (used != text.size()) return false;
        }
    } catch (const std::exception&) {
        return false;
    }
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
           "  --cheats               the main menu shows the testers' cheat button\n"
           "  --remote-config FILE   the JSON file a remote-configuration fetch reads\n"
           "  --timings              print process start -> first present and map open ->\n"
           "                         first level present, in milliseconds\n";
}

bool ParseRunOptions(int argc, char** argv, RunOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        try {
            if (a == "--headless") {
                o.headless = true;
            } else if (a == "--fullscreen") {
                o.fullscreen = true;
            } else if (a == "--size") {
                std::string h;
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
            } else if (a == "--timings") {
                o.timings = true;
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
    if (o.headless && o.frames <= 0 && o.seconds <= 0) o.frames = 600;  // never run forever
    return true;
}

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
    MapAssetManager::Shared().AddMap(name, text.str());
    return name.substr(5);
}

}  // namespace

int RunGame(const RunOptions& o, const AutoplayerFactory& makeAutoplayer) {
    if (o.timings) engine::Timings::Enable();
    if (std::string problem = FindAssetProblem(engine::Platform::AssetFolder()); !problem.empty()) {
        ReportStartupFailure(problem, !o.headless);
        return kExitAssetsUnusable;
    }
    if (o.bot && !makeAutoplayer) {
        engine::Log::Error("--bot: this build of the game has no autoplay bot");
        return 2;
    }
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

    std::vector<std::string> errors;
    int listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    AddDumpSection("errors", [&](nlohmann::json& out) { out = errors; });

    engine::Application app(config);
    engine::AddStandardModules(app);
    app.Initialise();
    // A headless run cannot close a full-screen card, so its ads are scripted.
    if (o.headless || !o.adScript.empty()) {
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
    RegisterGameScenes(app.world());

    std::string level = o.level;
    if (!o.mapFile.empty()) {
        std::string extra = AddExtraMap(o.mapFile);
        if (level.empty()) level = extra;
    }

    InputScript script;
    if (!o.inputFile.empty()) {
        std::vector<std::string> problems;
        if (auto loaded = InputScript::Load(o.inputFile.string(), problems)) script = *loaded;
        for (auto& p : problems)
            engine::Log::Error(p);
    }
    std::unique_ptr<Autoplayer> autoplay;
    if (o.bot && (autoplay = makeAutoplayer())) {
        AddDumpSection("bot", [&](nlohmann::json& out) { out = autoplay->Report(); });
    }
    app.beforeFrame = [&](long frame) {
        script.Apply(app.world(), frame);
        if (!autoplay) return;
        autoplay->Step(app.world());
        if (autoplay->Done()) app.Quit();
    };

    int code = 0;
    auto* display = app.FindModule<engine::DisplayModule>();
    std::vector<bool> taken(o.screenshots.size(), false);
    app.afterFrame = [&](long frame) {
        for (size_t i = 0; i < o.screenshots.size(); ++i) {
            auto& [at, path] = o.screenshots[i];
            if (at != frame) continue;
            taken[i] = true;
            if (!display || !display->SaveScreenshot(path)) code = 1;
        }
    };

    if (level.empty()) {
        app.world().scenes().LoadSceneImmediate("FirstLoadScene");
    } else {
        // Straight into a level: the start-up work the first scene would do, then the level.
        Context::Init();
        GameData::world = level;
        app.world().scenes().LoadSceneImmediate("MainGame");
    }
    app.Run();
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
        if (!out) {
            engine::Log::Error("Cannot write the dump to " + o.dumpFile.string());
            code = 1;
        }
    }
    engine::Log::RemoveListener(listener);
    // These sections read this run's locals.
    RemoveDumpSection("errors");
    RemoveDumpSection("bot");
    return code;
}

}  // namespace game
