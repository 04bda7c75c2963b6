/*
 * Registers two callbacks that fill their sections of the state dump. They look up the camera and
 * the map loader each time they run instead of holding pointers, so they report on the objects
 * present at that moment. A callback that finds no camera or loader returns without writing a
 * field.
 */
#include "game/level/LevelDumpSections.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNumericBoundaries.h"
#include "game/core/StateDump.h"
#include "game/level/MapLoader.h"

namespace game {

void AddLevelDumpSections() {
    AddDumpSection("camera", [](nlohmann::json& out) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        out["position"] = DumpVec(camera->transform().position());
        // A camera without the boundaries component still reports its position; only the limits
        // are left out.
        if (auto* limits = camera->gameObject().GetComponent<engine::CameraNumericBoundaries>())
            out["limits"] = {{"left", limits->leftBoundary},
                             {"right", limits->rightBoundary},
                             {"top", limits->topBoundary},
                             {"bottom", limits->bottomBoundary}};
    });
    AddDumpSection("level", [](nlohmann::json& out) {
        auto* loader = engine::World::Current().FindObjectOfType<MapLoader>(true);
        if (!loader) return;
        out["map"] = loader->GetMapName();
        out["width"] = loader->width;
        out["height"] = loader->height;
    });
}

}  // namespace game
