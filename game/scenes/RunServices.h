#pragma once

namespace game {

struct RunOptions;

// The phone services of a run, as its options ask: the cheat button, the remote-configuration
// file, and for a headless run app-open ads that close themselves (nobody is there to close
// the card); the start-up probe when the environment asks for it.
void ConfigureServices(const RunOptions& options);

}  // namespace game
