#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace game_test {

// How a run of the game's executable ended.
struct GameOutcome {
    int exitCode = -1;    // as std::system reports it
    nlohmann::json dump;  // the state dump it wrote; null when there is none
};

// Runs the game at `binary` headless over `folder`: its save in save/, `script` as its input
// (input.txt), the state dump in dump.json and everything it prints in log.txt; `args` are added
// to the command line (the level or map, the number of frames).
GameOutcome RunGameExecutable(const std::string& binary, const std::filesystem::path& folder,
                              const std::string& args, const std::string& script);

}  // namespace game_test
