/*
 * Builds the tile template on the first call and returns that same object afterwards; a
 * function-local static is initialised once, even with several threads.
 */
#include "game/level/TileTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

const engine::Template& TileTemplate() {
    static const engine::Template tile("Level/Tile", [](engine::GameObject& root) {
        auto* renderer = root.AddComponent<engine::SpriteRenderer>();
        renderer->sortingOrder = kLevelSortingOrder;
    });
    return tile;
}

}  // namespace game
