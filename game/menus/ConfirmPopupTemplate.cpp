/*
 * Builds the popup's object tree in code and registers the builder as a named template. Get hands
 * Build to the template; Build lays out the canvas, shade and panel, and BuildPanel fills the
 * panel. Along the way they store the buttons, labels and panel in the ConfirmPopup component,
 * which uses those pointers without looking anything up. The small helpers keep sprites, fonts and
 * rectangles uniform.
 */
#include "game/menus/ConfirmPopupTemplate.h"

#include <memory>
#include <string>

#include "engine/app/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/ConfirmPopup.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kShade{0, 0, 0, 0.6f};
constexpr Color kInk{0.23f, 0.14f, 0.36f, 1};

// Gives null when the atlas is not available, so callers have to cope with an empty sprite.
std::shared_ptr<engine::Sprite> Kit(const std::string& frame) {
    auto kit = engine::SpriteAtlas::Shared(engine::Platform::Asset("sprites/ui.json").string());
    return kit ? kit->Find(frame) : nullptr;
}

std::string TitleFont() {
    return engine::Platform::Asset("fonts/LeagueSpartan-Black.otf").string();
}

// Each child gets its RectTransform here, which is why callers can fetch and use it straight away.
GameObject* Child(const char* name, GameObject& parent) {
    GameObject* o = engine::World::Current().CreateGameObject(name, &parent.transform());
    o->AddComponent<engine::RectTransform>();
    return o;
}

engine::Image* AddKitImage(GameObject& o, const std::string& frame) {
    auto* image = o.AddComponent<engine::Image>();
    image->sprite = Kit(frame);
    // Frames with a border are drawn sliced, so their corners keep their shape when a small frame
    // fills a large rectangle.
    if (image->sprite && image->sprite->HasBorder()) image->type = engine::Image::Type::Sliced;
    return image;
}

engine::Text* AddLabel(GameObject& parent, int size, Color color, bool title) {
    GameObject* o = Child("Label", parent);
    // The label fills its parent, so it follows the size of the ribbon or button that carries it.
    o->GetComponent<engine::RectTransform>()->Stretch();
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = size;
    text->color = color;
    if (title) text->font = TitleFont();
    return text;
}

// A kit button ("green", "round_red", ...) pinned inside `parent`.
engine::Button* KitButton(const char* name, GameObject& parent, const std::string& colour,
                          Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* o = Child(name, parent);
    o->GetComponent<engine::RectTransform>()->Place(anchor, position, size);
    // The colour is part of the frame name: "green" asks the atlas for "button_green_normal" and
    // "button_green_pressed", so a new colour needs both frames.
    AddKitImage(*o, "button_" + colour + "_normal");
    auto* button = o->AddComponent<engine::Button>();
    button->pressedSprite = Kit("button_" + colour + "_pressed");
    button->pressedColor = Color::White();
    return button;
}

void BuildPanel(ConfirmPopup& popup, GameObject& panel) {
    AddKitImage(panel, "popup");
    GameObject* ribbon = Child("Ribbon", panel);
    ribbon->GetComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, 40}, {520, 96});
    AddKitImage(*ribbon, "ribbon");
    popup.textTitle = AddLabel(*ribbon, 44, Color::White(), true);

    GameObject* message = Child("Message", panel);
    // Wrap counts characters and does not measure them, so this width, the font size below and
    // kMessageCharsPerLine belong together: 640 units for 36 characters leaves about 17 for each.
    message->GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 34}, {640, 190});
    popup.textMessage = message->AddComponent<engine::Text>();
    popup.textMessage->fontSize = 32;
    popup.textMessage->color = kInk;

    // Yes and no start at the same spot; ArrangeButtons sets their x at each show. At 250 wide and
    // 290 between centres, they end up 40 apart.
    popup.buttonYes = KitButton("ButtonYes", panel, "green", {0.5f, 0}, {0, 44}, {250, 88});
    popup.textYes = AddLabel(popup.buttonYes->gameObject(), 38, Color::White(), true);
    popup.buttonNo = KitButton("ButtonNo", panel, "red", {0.5f, 0}, {0, 44}, {250, 88});
    popup.textNo = AddLabel(popup.buttonNo->gameObject(), 38, Color::White(), true);
    popup.buttonClose = KitButton("ButtonClose", panel, "round_red", {1, 1}, {24, 24}, {88, 88});
    GameObject* x = Child("X", popup.buttonClose->gameObject());
    x->GetComponent<engine::RectTransform>()->Stretch();
    // Relative to the stretched parent, so the cross is 40 smaller than the 88 unit button, which
    // makes it 48. It has to follow Stretch, which lays out the same rectangle.
    x->GetComponent<engine::RectTransform>()->sizeDelta = {-40, -40};
    AddKitImage(*x, "icon_close");
}

void Build(GameObject& root) {
    root.SetName("ConfirmPopup");
    root.AddComponent<engine::Canvas>()->sortingOrder = ConfirmPopupTemplate::kSortingOrder;
    auto* popup = root.AddComponent<ConfirmPopup>();
    GameObject* shade = Child("Shade", root);
    shade->GetComponent<engine::RectTransform>()->Stretch();
    shade->AddComponent<engine::Image>()->color = kShade;
    // Created after the shade so that it lies over it.
    GameObject* panel = Child("MainPanel", root);
    panel->GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, -10}, {760, 460});
    popup->mainPanel = panel;
    BuildPanel(*popup, *panel);
}

}  // namespace

const engine::Template& ConfirmPopupTemplate::Get() {
    // Constructed once, at the first call, and kept until the program ends, so the pointer Init
    // gets from Find stays valid and repeated calls register nothing twice.
    static const engine::Template confirmPopup(ConfirmPopup::path, Build);
    return confirmPopup;
}

}  // namespace game
