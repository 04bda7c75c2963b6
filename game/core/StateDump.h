#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace game {

// The sections of the headless state dump. Each subsystem adds its own beside its code (see the
// Add…DumpSections functions) and the driver writes them all, in the order they were added.
using DumpSection = std::function<void(nlohmann::json& out)>;
// Adds `section` under `name`, replacing one of that name.
void AddDumpSection(std::string name, DumpSection section);
void RemoveDumpSection(const std::string& name);
// Every section into `out`, each under its name.
void WriteDumpSections(nlohmann::json& out);

// The game's own sections, kept beside the state they show.
void AddCoreDumpSections();  // "gameData", "context"

nlohmann::json DumpVec(engine::Vec3 v);
nlohmann::json DumpBounds(const engine::Bounds2& bounds);

}  // namespace game
