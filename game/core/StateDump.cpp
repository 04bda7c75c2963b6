/*
 * Keeps a list of named callbacks and runs them to build one JSON object. Registration only stores
 * a callback; state is read later, when WriteDumpSections calls it, so a dump shows the values of
 * that moment. The list stays in registration order and holds one entry per name.
 */
#include "game/core/StateDump.h"

#include <utility>
#include <vector>

#include "game/core/Context.h"
#include "game/core/GameData.h"

namespace game {

using nlohmann::json;

namespace {
std::vector<std::pair<std::string, DumpSection>>& Sections() {
    // Built on the first call, so a section can be added even during static initialisation.
    static std::vector<std::pair<std::string, DumpSection>> sections;
    return sections;
}
}  // namespace

void AddDumpSection(std::string name, DumpSection section) {
    for (auto& entry : Sections())
        if (entry.first == name) {
            // Replacing in place keeps the section's position in the dump.
            entry.second = std::move(section);
            return;
        }
    Sections().emplace_back(std::move(name), std::move(section));
}

void RemoveDumpSection(const std::string& name) {
    std::erase_if(Sections(), [&](const auto& entry) { return entry.first == name; });
}

void WriteDumpSections(json& out) {
    for (auto& [name, section] : Sections()) {
        // A fresh value per section starts as null, so a callback that writes nothing leaves null
        // under its name.
        json part;
        section(part);
        out[name] = std::move(part);
    }
}

json DumpVec(engine::Vec3 v) {
    return json::array({v.x, v.y, v.z});
}

json DumpBounds(const engine::Bounds2& b) {
    return {{"min", json::array({b.min.x, b.min.y})}, {"max", json::array({b.max.x, b.max.y})}};
}

void AddCoreDumpSections() {
    AddDumpSection("gameData", [](json& out) {
        out = {{"coin", GameData::coin},
               {"life", GameData::life},
               {"playerState", static_cast<int>(GameData::playerState)},
               {"world", GameData::world},
               {"reviveConfig", GameData::reviveConfig}};
    });
    AddDumpSection("context", [](json& out) {
        out = {{"isOutPipe", Context::isOutPipe},
               {"pipeString", Context::pipeString},
               {"coinCollect", Context::coinCollect},
               {"timeStartAds", Context::timeStartAds},
               {"nextTimeFreeCoin", Context::nextTimeFreeCoin},
               {"indexRate", Context::indexRate},
               {"isInit", Context::isInit},
               {"servicesInitialized", Context::servicesInitialized},
               {"isRate", Context::isRate},
               {"hasDailyReward", Context::hasDailyReward},
               {"indexDailyGift", Context::indexDailyGift}};
        // The key is added only when a status exists; without one it is absent, not null.
        if (Context::dependencyStatus)
            out["dependencyStatus"] = static_cast<int>(*Context::dependencyStatus);
    });
}

}  // namespace game
