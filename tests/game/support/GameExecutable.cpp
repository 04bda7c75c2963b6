/*
 * Runs the game's executable through the shell with its files in one folder, waits for it to end
 * and returns the exit status with the parsed state dump.
 */
#include "tests/game/support/GameExecutable.h"

#include <cstdlib>
#include <fstream>

namespace game_test {

GameOutcome RunGameExecutable(const std::string& binary, const std::filesystem::path& folder,
                              const std::string& args, const std::string& script) {
    std::filesystem::path input = folder / "input.txt";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the game starts.
    std::ofstream(input) << script;
    std::filesystem::path dump = folder / "dump.json";
    std::string command = binary + " --headless --settings " + (folder / "save").string() +
                          " --input " + input.string() + " --dump " + dump.string() + " " + args +
                          " > " + (folder / "log.txt").string() + " 2>&1";
    GameOutcome run;
    run.exitCode = std::system(command.c_str());
    std::ifstream in(dump);
    // With exceptions off, a malformed dump yields a discarded JSON value instead of throwing;
    // without a file the dump stays null.
    if (in) run.dump = nlohmann::json::parse(in, nullptr, false);
    return run;
}

}  // namespace game_test
