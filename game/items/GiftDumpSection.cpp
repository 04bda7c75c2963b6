/*
 * Registers a callback that writes the level's gifts and the reward panel into the "gift" section
 * of the state dump. It looks everything up in the current world on each dump, so no pointers are
 * kept in between.
 */
#include "game/items/GiftDumpSection.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/StateDump.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/PanelBoostItem.h"
#include "game/gameplay/PanelVideoGift.h"
#include "game/items/ItemGift.h"

namespace game {

using nlohmann::json;

void AddGiftDumpSection() {
    AddDumpSection("gift", [](json& out) {
        engine::World& world = engine::World::Current();
        std::vector<ItemGift*> gifts;
        // The list has to take in inactive gifts, since a taken one is recognised by being
        // inactive.
        world.FindObjectsOfType(gifts, true);
        out = {{"boxes", json::array()}};
        for (ItemGift* gift : gifts)
            out["boxes"].push_back({{"position", DumpVec(gift->transform().position())},
                                    {"isActive", gift->isActive},
                                    {"taken", !gift->gameObject().activeInHierarchy()}});
        auto* gui = world.FindObjectOfType<GUIManager>(true);
        PanelVideoGift* panel = gui ? gui->panelVideoGift : nullptr;
        if (!panel) return;
        // A negative entry means nothing is drawn; type and amount then fall back to "NONE" and 0
        // instead of indexing items.
        const int drawn = panel->DrawnEntry();
        out["videoGift"] = {
            {"shown", panel->gameObject().activeSelf()},
            {"indexItem", panel->indexItem},
            {"drawn", drawn},
            {"type", drawn >= 0 ? FrameBoostItem::ItemName(panel->items[drawn].type) : "NONE"},
            {"amount", drawn >= 0 ? panel->items[drawn].amount : 0},
            {"granted", panel->granted()}};
    });
}

}  // namespace game
