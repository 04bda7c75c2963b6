/*
 * Registers a callback that writes the player's state as JSON. The callback looks the player up
 * itself, so registration can come before a player exists. Values that hang on an optional pointer
 * are left out when it is null, so a reader must accept absent keys.
 */
#include "game/player/PlayerDumpSection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/StateDump.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"
#include "game/player/CharacterCustome.h"

namespace game {

void AddPlayerDumpSection() {
    AddDumpSection("player", [](nlohmann::json& out) {
        auto* player = engine::World::Current().FindObjectOfType<CharacterController>(true);
        // Without a player nothing is written, and `out` stays as it was passed in.
        if (!player) return;
        out["active"] = player->gameObject().activeInHierarchy();
        out["position"] = DumpVec(player->transform().position());
        if (player->bodyCollider) out["bounds"] = DumpBounds(player->bodyCollider->bounds());
        // Written as the enum's number, so reordering the states changes the meaning of this
        // field.
        out["state"] = static_cast<int>(player->currentState);
        out["isDie"] = player->isDie;
        out["isAutoMove"] = player->isAutoMove;
        out["isActiveShield"] = player->isActiveShield;
        out["isSaving"] = player->isSaving;
        out["isGrowUp"] = player->isGrowUp;
        // What the player wears and fires: the head's frame names the skin.
        if (auto* look = player->characterCustome; look && look->head && look->head->sprite)
            out["skinHead"] = look->head->sprite->name;
        if (player->playerBullet) out["bullet"] = player->playerBullet->name();
        // The contact and motion fields come from the body alone, so they appear or disappear
        // together.
        if (auto* body = player->baseObjectController) {
            out["grounded"] = body->isColidingBottom;
            out["wall"] = body->isColidingHorizontal;
            out["ceiling"] = body->isColidingAbove;
            out["speed"] = DumpVec(body->vectorSpeed);
            out["direction"] = body->direction;
            out["savePosition"] = DumpVec(body->savePosition);
            // Only whether there is a platform is written, not which one.
            out["onPlatform"] = static_cast<bool>(body->movingPlatform);
        }
    });
}

}  // namespace game
