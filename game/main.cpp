// Mirelo's Quest. With no options it opens the window and starts at the start-up scene; the
// options (see --help) play a given level, run headless for tests and tools, script input,
// take screenshots and dump the state.
#include <cstdio>

#include "game/scenes/HeadlessDriver.h"
#include "tools/botdriver/BotAutoplayer.h"

int main(int argc, char** argv) {
    game::RunOptions options;
    std::string error;
    if (!game::ParseRunOptions(argc, argv, options, error)) {
        if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
        std::fputs(game::Usage(), error.empty() ? stdout : stderr);
        return error.empty() ? 0 : 2;
    }
    return game::RunGame(options, bot::AutoplayBotFactory());
}
