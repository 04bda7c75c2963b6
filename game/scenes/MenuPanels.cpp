#include "game/scenes/MenuPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/UiKit.h"
#include "game/menus/PanelCheat.h"
#include "game/menus/ShopPanels.h"

namespace game {

namespace kit = ui_kit;
using engine::Vec2;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

struct Card {
    engine::GameObject* panel;
    engine::Transform* body;
};

// A hidden full-screen panel: the dimmer, a card with a ribbon title and a close button.
Card PanelCard(engine::Transform& canvas, const std::string& name, const std::string& title,
               Vec2 size) {
    engine::GameObject* panel = kit::Cover(canvas, name);
    kit::Dimmer(panel->transform());
    engine::Image* card = kit::Picture(panel->transform(), "Card", "panel", kCentre, {0, 0}, size);
    engine::Transform& body = card->transform();
    engine::Image* ribbon = kit::Picture(body, "Ribbon", "ribbon", {0.5f, 1}, {0, 44}, {520, 96});
    kit::Label(ribbon->transform(), "Title", title, 44, kCentre, {0, 6}, {480, 70}, kit::kPaper)
        ->font = kit::TitleFont();
    engine::Button* close = kit::KitButton(body, "ButtonClose" + name.substr(5), "red", true,
                                           {1, 1}, {30, 30}, {84, 84});
    kit::Icon(close->transform(), "icon_close", 44);
    close->onClick.Add([panel] { panel->SetActive(false); });
    return {panel, &body};
}

engine::GameObject* ComingSoon(engine::Transform& canvas, const std::string& name,
                               const std::string& title, const std::string& icon) {
    Card card = PanelCard(canvas, name, title, {720, 420});
    kit::Picture(*card.body, "Icon", icon, kCentre, {0, 30}, {130, 130})->raycastTarget = false;
    kit::Label(*card.body, "Text", "Coming soon", 38, kCentre, {0, -90}, {600, 60})->font =
        kit::BoldFont();
    card.panel->SetActive(false);
    return card.panel;
}

engine::Button* Stepper(engine::Transform& body, const std::string& name, const char* icon,
                        Vec2 at) {
    engine::Button* b = kit::KitButton(body, name, "blue", true, kCentre, at, {100, 100});
    kit::Icon(b->transform(), icon, 56);
    return b;
}

engine::Button* Wide(engine::Transform& body, const std::string& name, const char* colour,
                     const std::string& caption, Vec2 at) {
    engine::Button* b = kit::KitButton(body, name, colour, false, kCentre, at, {300, 96});
    kit::Label(b->transform(), "Label", caption, 36, kCentre, {0, 3}, {280, 80}, kit::kPaper)
        ->font = kit::BoldFont();
    return b;
}

}  // namespace

PanelShopMenuController* BuildShopPanel(engine::Transform& canvas) {
    return shop_panels::BuildMenuShop(canvas);
}

engine::GameObject* BuildDailyLoginPanel(engine::Transform& canvas) {
    return ComingSoon(canvas, "PanelDailyLogin", "Daily Rewards", "icon_calendar");
}

engine::GameObject* BuildCheatPanel(engine::Transform& canvas) {
    Card card = PanelCard(canvas, "PanelCheat", "Cheats", {760, 460});
    card.panel->SetActive(false);  // the component wakes with its fields set
    engine::Transform& body = *card.body;
    auto* cheat = card.panel->AddComponent<PanelCheat>();
    cheat->buttonDecreaseWorld =
        Stepper(body, "ButtonDecreaseWorld", "icon_arrow_left", {-250, 70});
    cheat->buttonIncreaseWord = Stepper(body, "ButtonIncreaseWorld", "icon_arrow_right", {250, 70});
    cheat->textWorld = kit::Label(body, "TextWorld", "World 1_1", 48, kCentre, {0, 70}, {360, 80});
    cheat->textWorld->font = kit::BoldFont();
    cheat->buttonAddCoin = Wide(body, "ButtonAddCoin", "orange", "100000 coins", {-165, -100});
    cheat->buttonSave = Wide(body, "ButtonSave", "green", "Save", {165, -100});
    return card.panel;
}

}  // namespace game
