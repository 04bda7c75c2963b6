// Runs the game's own executable with the autoplay bot, headless, from a fresh save, and reads
// back the state dump and the level the settings file saved (as the next start of the game would
// read it). Each world's bot table builds on it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include <unistd.h>

#include "engine/storage/SettingsStore.h"

namespace bot_test {

struct BotResult {
    int exitCode = -1;
    nlohmann::json dump;
    std::string savedWorld;
};

class BotRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';  // a parameterized test's name has its index after a slash
        // The process id keeps apart the same test run at the same time from two checkouts.
        folder_ = std::filesystem::temp_directory_path() /
                  ("mq-bot-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        if (!HasFailure()) std::filesystem::remove_all(folder_);
    }

    // One run of the game with the bot from level `id`; the game time limit is generous, the
    // bot ends the run as soon as it is done. `extra` is added to the command line.
    BotResult Play(const std::string& id, const std::string& frameTime = "1/60",
                   const std::string& extra = "") {
        const std::filesystem::path dump = folder_ / "dump.json";
        std::filesystem::remove(dump);
        const std::string command =
            std::string(MQ_GAME_BINARY) + " --headless --bot --level " + id + " --frame-time " +
            frameTime + " --seconds 400 --settings " + (folder_ / "save").string() + " --dump " +
            dump.string() + " " + extra + " > " + (folder_ / "log.txt").string() + " 2>&1";
        BotResult run;
        run.exitCode = std::system(command.c_str());
        std::ifstream in(dump);
        if (in) run.dump = nlohmann::json::parse(in, nullptr, false);
        auto store = engine::SettingsStore::Open(folder_ / "save" / "settings.db");
        if (store) run.savedWorld = store->GetString("World", "");
        return run;
    }

    std::filesystem::path folder_;
};

// The dump's "bot" section, for a failure message.
inline std::string Bot(const BotResult& run) {
    return run.dump.is_object() && run.dump.contains("bot") ? run.dump["bot"].dump() : "no dump";
}

}  // namespace bot_test
