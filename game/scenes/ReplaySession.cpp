/*
 * Ties a run to its replays. Prepare rewrites the run options from a replay file, Start sets up
 * the recorder, the F9 keeper and the input observer, and BeforeFrame and AfterFrame then bracket
 * each frame: the first feeds recorded pause and input in, the second closes the frame for the
 * recorders. A played replay can be recorded again, but it has no F9 keeper, so recent_ is null
 * there and in headless runs.
 */
#include "game/scenes/ReplaySession.h"

#include <unistd.h>

#include <random>

#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/Settings.h"
#include "game/core/GameData.h"
#include "game/scenes/HeadlessDriver.h"
#include "game/scenes/ReplayNotice.h"
#include "platform/ads/AdBuildSettings.h"
#include "platform/ads/HouseAdSdk.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// Puts the store a replay began with into `folder` (which holds none) as its settings.db.
bool PlaceSettings(const fs::path& copy, const fs::path& folder, std::string& error) {
    std::error_code e;
    fs::create_directories(folder, e);
    // copy_file without an overwrite option fails when the target exists, so a settings.db already
    // in the folder is left as it was and reported as an error.
    if (!fs::copy_file(copy, folder / "settings.db", e)) {
        error = "cannot use the replay's settings " + copy.string() + ": " + e.message();
        return false;
    }
    return true;
}

}  // namespace

ReplaySession::~ReplaySession() {
    // The observer set in Start captures this session, so it must be gone before the members it
    // uses are.
    engine::Input::SetObserver(nullptr);
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor. A folder
    // the user named with --settings is not in ownSettingsFolder_ and stays.
    if (!ownSettingsFolder_.empty()) fs::remove_all(ownSettingsFolder_, ignored);
}

bool ReplaySession::Prepare(RunOptions& o, std::string& error) {
    if (o.replayFile.empty()) {
        // A window run (recorded, or saved by F9) needs ads a replay can roll again the same way.
        if (!o.headless && o.adScript.empty()) {
            uint32_t seed = platform::ads::AdBuildSettings::Get().house.seed;
            // A build seed of 0 means a random one is drawn. Start writes the chosen value into
            // the header, which is how a replay gets the same ads.
            o.houseAdSeed = seed ? seed : std::random_device{}();
        }
        return true;
    }
    if (!o.inputFile.empty() || o.bot) {
        error = "--replay plays the recorded input; it cannot be used with --input or --bot";
        return false;
    }
    auto replay = LoadReplay(o.replayFile, error);
    if (!replay) return false;
    // The frame limit below needs at least one frame, because an o.frames of 0 stands for no
    // limit.
    if (replay->frames.empty()) {
        error = "replay " + o.replayFile.string() + " holds no whole frame";
        return false;
    }
    // h refers into replay, so the move into player_ has to stay after the last use of h.
    const ReplayHeader& h = replay->header;
    o.seed = h.seed;
    o.width = h.width;
    o.height = h.height;
    o.level = h.level;
    o.adScript = h.houseAds ? "" : h.adScript;
    if (h.houseAds) o.houseAdSeed = h.houseAdSeed;
    long frames = static_cast<long>(replay->frames.size());
    // A limit given by the user can shorten the replay but not stretch it: for 300 recorded
    // frames, 100 gives 100, while 500 or 0 gives 300. Clearing seconds leaves the frame count as
    // the limit.
    o.frames = o.frames > 0 ? std::min(o.frames, frames) : frames;
    o.seconds = 0;
    // A replay never plays on the player's own save.
    if (o.settingsFolder.empty()) {
        ownSettingsFolder_ =
            fs::temp_directory_path() / ("mq-replay-" + std::to_string(::getpid()));
        std::error_code ignored;
        // A process id can come round again, so a folder left by an earlier run is emptied first;
        // otherwise its settings.db would make the copy below fail.
        fs::remove_all(ownSettingsFolder_, ignored);
        o.settingsFolder = ownSettingsFolder_;
    }
    if (!h.settings.empty()) {
        // An empty ownSettingsFolder_ means the folder came from --settings, and only then can it
        // hold somebody's save.
        if (ownSettingsFolder_.empty() && fs::exists(o.settingsFolder / "settings.db")) {
            error = "--settings " + o.settingsFolder.string() +
                    " already holds a save, and a replay starts from its own: give an empty "
                    "folder, or leave --settings out";
            return false;
        }
        // The header holds just a file name, looked up beside the replay, so the two files can be
        // moved together.
        if (!PlaceSettings(o.replayFile.parent_path() / h.settings, o.settingsFolder, error))
            return false;
    }
    player_.emplace(std::move(*replay));
    return true;
}

bool ReplaySession::Start(engine::Application& app, const RunOptions& o, const std::string& level,
                          std::string& error) {
    app_ = &app;
    if (player_) {
        // Loading the state here also checks it, so a damaged one stops the run before the first
        // scene. BeforeFrame loads it again at frame 0, because building the level may draw
        // numbers.
        if (!player_->header().randomState.empty() &&
            !engine::Random::LoadState(player_->header().randomState)) {
            error = "replay " + o.replayFile.string() + ": its random numbers' state is damaged";
            return false;
        }
        // The recording's input only: the real devices would pull the run off its course.
        engine::Input::SetDevicesIgnored(true);
    }
    ReplayHeader header;
    header.seed = o.seed;
    header.width = engine::Screen::width;
    header.height = engine::Screen::height;
    header.houseAds = o.houseAdSeed.has_value();
    header.houseAdSeed = o.houseAdSeed.value_or(0);
    header.adScript = o.adScript;
    header.level = level;
    if (player_) {
        // A recording made of a replay has to begin from the same random state and physics
        // remainder as the replay did.
        header.randomState = player_->header().randomState;
        header.fixedStepRemainder = player_->header().fixedStepRemainder;
    }
    baseHeader_ = header;
    if (!o.recordFile.empty()) {
        ReplayHeader recorded = header;
        // Recording to run.txt puts the store in run.txt.settings.db next to it. If the copy fails
        // the name is left empty, and a replay of the file then skips the settings step instead of
        // failing on a lost file.
        recorded.settings = o.recordFile.filename().string() + ".settings.db";
        if (!engine::Settings::Store().CopyTo(o.recordFile.parent_path() / recorded.settings))
            recorded.settings.clear();
        if (!recorder_.Open(o.recordFile, recorded, error)) return false;
    }
    if (!o.headless && !player_) {
        recent_ = std::make_unique<RecentReplay>(engine::Platform::UserDataFolder() / "replays");
        recent_->MarkStart(header);
        // The callback only raises a flag. The mark is made in AfterFrame, once the frame that
        // built the level is over and its random state is the one the next frame starts with.
        app.world().scenes().sceneLoaded = [this](engine::Scene& scene) {
            if (scene.name() == "MainGame") levelOpened_ = true;
        };
    }
    if (recorder_.IsOpen() || recent_)
        engine::Input::SetObserver([this](const engine::InputEvent& e) { Observe(e); });
    return true;
}

void ReplaySession::Observe(const engine::InputEvent& event) {
    recorder_.Observe(event);
    if (recent_)
        recent_->Observe(ToReplayEvent(event, engine::Screen::width, engine::Screen::height));
}

void ReplaySession::BeforeFrame(long frame) {
    if (frame == 0) levelOpened_ = false;  // the run's own start is marked already
    if (!player_) return;
    // The state was taken once the level had been built, so it goes in after the build here too.
    if (frame == 0) {
        if (!player_->header().randomState.empty())
            engine::Random::LoadState(player_->header().randomState);
        app_->world().SetFixedStepRemainder(player_->header().fixedStepRemainder);
    }
    // Paused gives no value for a frame without a recorded change, which leaves the app's state
    // alone. The pause goes in before the input of the same frame.
    if (auto paused = player_->Paused(frame)) app_->SetPaused(*paused);
    player_->Apply(frame, engine::Screen::width, engine::Screen::height);
}

void ReplaySession::AfterFrame(long) {
    // The main loop pauses the app while it pumps the frame's events, before the world's frame.
    if (app_->paused() != paused_) {
        paused_ = app_->paused();
        recorder_.ObservePause(paused_);
        if (recent_) recent_->ObservePause(paused_);
    }
    float frameTime = engine::Time::unscaledDeltaTime;
    recorder_.EndFrame(frameTime);
    if (!recent_) return;
    recent_->EndFrame(frameTime);
    // Saving comes after EndFrame, so the frame in which F9 was pressed has already been handed to
    // the keeper.
    if (engine::Input::GetKeyDown(engine::Key::F9)) SaveRecent();
    // A level built this frame is a point a replay can begin at.
    if (levelOpened_) {
        levelOpened_ = false;
        // The seed, screen and ads hold for the whole run and come from baseHeader_; the level,
        // random state and fixed-step remainder are taken at this moment.
        ReplayHeader header = baseHeader_;
        header.level = GameData::world;
        header.randomState = engine::Random::SaveState();
        header.fixedStepRemainder = app_->world().fixedStepRemainder();
        recent_->MarkStart(header);
    }
}

void ReplaySession::SaveRecent() {
    std::string error;
    fs::path file = recent_->Save(error);
    // An empty path is how Save reports failure, with the reason in error.
    if (file.empty()) {
        engine::Log::Error("No replay saved: " + error);
        ReplayNotice::Show(app_->world(), "No replay saved: " + error);
        return;
    }
    engine::Log::Debug("Replay saved: " + file.string());
    ReplayNotice::Show(app_->world(), "Replay saved: " + file.filename().string());
}

}  // namespace game
