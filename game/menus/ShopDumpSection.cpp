/*
 * Writes what the shops display into the state dump as JSON. The registered callback finds the
 * shops, Shop writes one object for each, and Good describes a bullet or skin row. Button
 * visibility and captions are read from the live scene parts, not worked out from the config.
 */
#include "game/menus/ShopDumpSection.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/StateDump.h"
#include "game/menus/PanelShopBullet.h"
#include "game/menus/PanelShopCharacter.h"
#include "game/menus/PanelShopItem.h"
#include "game/menus/PanelShopMenuController.h"
#include "game/menus/ShopConfig.h"

namespace game {

namespace {

// Reads the part's own active flag and not its parents', so the rows of a closed shop or a hidden
// tab still report their buttons. A null part counts as not shown.
bool Shown(const engine::Component* part) {
    return part && part->gameObject().activeSelf();
}

std::string TextOf(const engine::Text* text) {
    return text ? text->text : "";
}

nlohmann::json Good(const PanelShopGood* row, const PanelShopMenuController& shop) {
    // Being in use is asked of the shop, which holds the current rows; the other values come from
    // the row.
    return {{"owned", row->Owned()},
            {"inUse", shop.IsCurrent(row)},
            {"use", Shown(row->buttonUse)},
            {"buy", Shown(row->buttonBuy)},
            {"video", Shown(row->buttonVideo)},
            {"daily", Shown(row->buttonDailyLogin)},
            {"videoText", TextOf(row->textNumberVideo)},
            {"price", row->numberCoin}};
}

nlohmann::json Shop(const PanelShopController& shop) {
    nlohmann::json out = {{"name", shop.gameObject().name()},
                          {"open", shop.gameObject().activeInHierarchy()},
                          {"isShopIngame", shop.isShopIngame},
                          {"isShopStart", shop.isShopStart},
                          {"textCoin", TextOf(shop.textCoin)}};
    // Keyed by item name, so of two rows with one type the later would remain. Starting from an
    // object makes a shop without rows give {} and not null.
    nlohmann::json items = nlohmann::json::object();
    for (const PanelShopItem* row : shop.panelShopItem)
        if (row)
            items[ShopConfig::ItemName(row->type)] = {
                {"use", Shown(row->buttonUse)},
                {"check", row->objectCheck && row->objectCheck->activeSelf()},
                {"videoText", TextOf(row->textVideo)},
                {"price", row->numberCoin}};
    out["items"] = items;
    // For a shop of another kind the two keys are absent, not empty.
    if (const auto* menu = dynamic_cast<const PanelShopMenuController*>(&shop)) {
        nlohmann::json bullets = nlohmann::json::array(), skins = nlohmann::json::array();
        for (const PanelShopBullet* row : menu->panelShopBullets)
            bullets.push_back(Good(row, *menu));
        for (const PanelShopCharacter* row : menu->panelShopCharacters)
            skins.push_back(Good(row, *menu));
        out["bullets"] = bullets;
        out["characters"] = skins;
    }
    return out;
}

}  // namespace

void AddShopDumpSection() {
    AddDumpSection("shop", [](nlohmann::json& out) {
        std::vector<PanelShopController*> shops;
        engine::World::Current().FindObjectsOfType(shops, true);
        // Without a shop the section is left untouched; otherwise it is an array, even for one
        // shop.
        if (shops.empty()) return;
        out = nlohmann::json::array();
        for (const PanelShopController* shop : shops)
            out.push_back(Shop(*shop));
    });
}

}  // namespace game
