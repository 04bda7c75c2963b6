/*
 * Loads sprite atlases by name, looks up frames in them, and builds the vertical moving platform.
 * Atlas keeps loaded atlases in a static map that holds them for the rest of the program;
 * AtlasSprite goes through it, and the platform builder gets its picture that way.
 */
#include "game/templates/LevelTemplates.h"

#include <map>

#include "engine/app/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/physics/ObjectMoveOnPath.h"
#include "game/templates/GameLayers.h"

namespace game {

using namespace engine;

std::shared_ptr<SpriteAtlas> Atlas(const std::string& name) {
    static std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
    auto& slot = atlases[name];
    // Only a successful load fills the slot. After a failure it stays null, so the next request
    // for that name tries the file again and logs again.
    if (!slot) {
        std::string path = Platform::Asset("sprites/" + name + ".json").string();
        slot = SpriteAtlas::Shared(path);
        if (!slot) Log::Error("Missing sprite atlas " + path);
    }
    return slot;
}

std::shared_ptr<Sprite> AtlasSprite(const std::string& atlas, const std::string& frame) {
    auto a = Atlas(atlas);
    return a ? a->Find(frame) : nullptr;
}

const Template& VerticalPlatformTemplate() {
    static const Template t("VerticalPlatform", [](GameObject& root) {
        root.layer = GameLayers::Platform;
        root.tag = "MovingPlatform";
        root.AddComponent<Rigidbody2D>();
        // One trigger box does both jobs: rays hit triggers, so bodies stand on it, and the
        // activation area wakes it through the trigger contact.
        auto* box = root.AddComponent<BoxCollider2D>();
        // 1.68 is three cells of 0.56, and the 2.24 of travel below is four.
        box->SetSize({1.68f, 0.24f});
        box->isTrigger = true;
        auto* look = root.AddComponent<SpriteRenderer>();
        look->sprite = AtlasSprite("items", "platform");
        look->sortingOrder = kLevelSortingOrder;
        auto* mover = root.AddComponent<ObjectMoveOnPath>();
        mover->start = {0, 0, 0};
        mover->end = {0, 2.24f, 0};  // four cells up, then back down
        mover->speedMove = 1.0f;
        mover->delayStart = 0.8f;
        mover->delayEnd = 0.8f;
    });
    return t;
}

}  // namespace game
