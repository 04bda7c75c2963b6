/*
 * Creates the objects, images and labels the house-ad screens are made of, leaving layout and
 * style to the caller's arguments.
 */
#include "platform/ads/AdUi.h"

#include "engine/app/Platform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"

namespace platform::ads::ui {

// The atlas name becomes a path under the assets: "ui" reads "sprites/ui.json".
std::shared_ptr<engine::Sprite> Art(const std::string& atlas, const std::string& frame) {
    auto sheet =
        engine::SpriteAtlas::Shared(engine::Platform::Asset("sprites/" + atlas + ".json").string());
    return sheet ? sheet->Find(frame) : nullptr;
}

engine::GameObject* Object(const char* name, engine::Transform& parent, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* object = engine::World::Current().CreateGameObject(name, &parent);
    object->AddComponent<engine::RectTransform>()->Place(anchor, position, size);
    return object;
}

engine::GameObject* Fill(const char* name, engine::Transform& parent, float inset) {
    engine::GameObject* object = engine::World::Current().CreateGameObject(name, &parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->Stretch();
    // After stretching, the size is relative to the parent. Each axis loses the inset twice, once
    // per side: an inset of 10 makes the child 20 units narrower and 20 lower.
    rect->sizeDelta = {-2 * inset, -2 * inset};
    return object;
}

engine::Image* AddImage(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite,
                        engine::Color color) {
    auto* image = object.AddComponent<engine::Image>();
    // The border has to be checked before the next line moves the sprite away, since `sprite` is
    // null after that. A null sprite is accepted and keeps the image's default type.
    if (sprite && sprite->HasBorder()) image->type = engine::Image::Type::Sliced;
    image->sprite = std::move(sprite);
    image->color = color;
    return image;
}

// No sprite is assigned here; only the colour is set.
engine::Image* AddColor(engine::GameObject& object, engine::Color color) {
    auto* image = object.AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* AddText(engine::GameObject& object, const std::string& text, int size,
                      engine::Color color, bool title) {
    auto* label = object.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    // Without `title` the label keeps the font that Text starts with.
    if (title) label->font = engine::Platform::Asset("fonts/LeagueSpartan-Black.otf").string();
    return label;
}

}  // namespace platform::ads::ui
