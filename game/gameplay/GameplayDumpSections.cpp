/*
 * Registers the "hud", "boost" and "panels" sections of the state dump. Each section is a callback
 * that captures nothing and looks up the controller or the interface when it runs, so registering
 * needs no loaded level. Where those objects are absent, a section holds only what could be read
 * without them.
 */
#include "game/gameplay/GameplayDumpSections.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/StateDump.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelBoostItem.h"

namespace game {

using nlohmann::json;

void AddGameplayDumpSections() {
    AddDumpSection("hud", [](json& out) {
        auto* play = GamePlayController::Instance();
        if (!play) return;
        // A text that was not assigned is dumped as an empty string.
        auto text = [](engine::Text* t) { return t ? t->text : std::string(); };
        out = {{"time", text(play->textTime)}, {"world", text(play->textWorld)},
               {"coin", text(play->textCoin)}, {"life", text(play->textLive)},
               {"timePlay", play->timePlay},   {"numberRevive", play->numberRevive},
               {"isEndGame", play->isEndGame}, {"isPause", play->isPause}};
    });
    AddDumpSection("boost", [](json& out) {
        out = {{"numberMushroom", DataManager::NumberMushroom()},
               {"numberBullet", DataManager::NumberBullet()}};
        auto* gui = engine::World::Current().FindObjectOfType<GUIManager>(true);
        // The stock counts above are already written, so they appear even without a boost panel.
        if (!gui || !gui->panelBoostItem) return;
        out["isBoostRevive"] = gui->panelBoostItem->isBoostRevive;
        json frames = json::object();
        for (FrameBoostItem* f : gui->panelBoostItem->frameBoostItem) {
            if (!f) continue;
            // Keyed by item name, so the frames need different types; a second frame of the same
            // type would replace the first.
            frames[FrameBoostItem::ItemName(f->type)] = {
                {"inUse", f->objectCheck && f->objectCheck->activeSelf()},
                {"numberWatchedVideo", f->numberWatchedVideo}};
        }
        out["frames"] = frames;
    });
    AddDumpSection("panels", [](json& out) {
        // Set before the lookup, so the section is an empty list rather than missing when there is
        // no interface.
        out = json::array();
        auto* gui = engine::World::Current().FindObjectOfType<GUIManager>(true);
        if (!gui) return;
        // Offers of panels that later features bring are counted until the panels exist.
        if (gui->continueRequests)
            out.push_back("continue offer x" + std::to_string(gui->continueRequests));
        // A count of zero adds no line; two requests give "game over x2".
        if (gui->gameOverRequests)
            out.push_back("game over x" + std::to_string(gui->gameOverRequests));
        // A panel is any direct child of the interface whose name starts with "Panel".
        for (engine::Transform* child : gui->transform().children()) {
            const engine::GameObject& o = child->gameObject();
            // rfind with position 0 can only match at the very start, which makes it a prefix
            // test. activeSelf looks at the panel's own switch, not at that of the canvas.
            if (o.activeSelf() && o.name().rfind("Panel", 0) == 0) out.push_back(o.name());
        }
    });
}

}  // namespace game
