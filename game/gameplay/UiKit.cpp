/*
 * Builds UI elements as game objects under a given parent and returns the object or component for
 * the caller to adjust. Element and Cover make the object and its rect transform; Picture and
 * Label put an image or a text on an Element, and KitButton and Icon are built on Picture. Frames
 * are looked up by name through Sprite, which shares one atlas among the calls, while fonts are
 * handed over as file paths.
 */
#include "game/gameplay/UiKit.h"

#include "engine/app/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::ui_kit {

using engine::Vec2;

std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
    // The atlas is fetched on the first call and kept for the rest of the run. A null result is
    // kept as well, so later lookups then return null without another try.
    static const auto atlas =
        engine::SpriteAtlas::Shared(engine::Platform::Asset("sprites/ui.json").string());
    return atlas ? atlas->Find(name) : nullptr;
}

std::string TitleFont() {
    return engine::Platform::Asset("fonts/LeagueSpartan-Black.otf").string();
}

std::string BoldFont() {
    return engine::Platform::Asset("fonts/DejaVuSans-Bold.ttf").string();
}

engine::GameObject* Element(engine::Transform& parent, const std::string& name, Vec2 anchor,
                            Vec2 position, Vec2 size) {
    engine::GameObject* object = engine::World::Current().CreateGameObject(name, &parent);
    object->AddComponent<engine::RectTransform>()->Place(anchor, position, size);
    return object;
}

engine::GameObject* Cover(engine::Transform& parent, const std::string& name) {
    engine::GameObject* object = engine::World::Current().CreateGameObject(name, &parent);
    object->AddComponent<engine::RectTransform>()->Stretch();
    return object;
}

engine::Image* Picture(engine::Transform& parent, const std::string& name, const std::string& frame,
                       Vec2 anchor, Vec2 position, Vec2 size) {
    auto* image = Element(parent, name, anchor, position, size)->AddComponent<engine::Image>();
    image->sprite = Sprite(frame);
    // A missing frame takes the else branch too, so the caller still gets the image, just without
    // a sprite.
    if (image->sprite && image->sprite->HasBorder())
        image->type = engine::Image::Type::Sliced;
    else
        image->preserveAspect = true;
    return image;
}

engine::Text* Label(engine::Transform& parent, const std::string& name, const std::string& text,
                    int fontSize, Vec2 anchor, Vec2 position, Vec2 size, engine::Color color,
                    engine::Text::Align align) {
    auto* label = Element(parent, name, anchor, position, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->font = BoldFont();
    label->color = color;
    label->align = align;
    return label;
}

engine::Button* KitButton(engine::Transform& parent, const std::string& name,
                          const std::string& colour, bool round, Vec2 anchor, Vec2 position,
                          Vec2 size) {
    // Frame names are put together from this base: "red" with round set gives
    // button_round_red_normal, _pressed and _disabled; without it, button_red_normal and so on. A
    // colour the atlas lacks leaves the sprites null.
    const std::string base = std::string("button_") + (round ? "round_" : "") + colour;
    engine::Image* image = Picture(parent, name, base + "_normal", anchor, position, size);
    auto* button = image->gameObject().AddComponent<engine::Button>();
    // The kit draws the pressed and disabled looks; no tint on top of them.
    button->pressedColor = button->normalColor;
    button->disabledColor = button->normalColor;
    button->pressedSprite = Sprite(base + "_pressed");
    button->disabledSprite = Sprite(base + "_disabled");
    return button;
}

engine::Image* Icon(engine::Transform& parent, const std::string& frame, float size) {
    // Pinned to the parent's centre and raised by 4 units.
    engine::Image* icon = Picture(parent, "Icon", frame, {0.5f, 0.5f}, {0, 4}, {size, size});
    icon->raycastTarget = false;  // the button under it takes the press
    return icon;
}

engine::Image* Dimmer(engine::Transform& parent, float alpha) {
    auto* image = Cover(parent, "Dimmer")->AddComponent<engine::Image>();
    image->color = {0.05f, 0.04f, 0.1f, alpha};
    return image;
}

}  // namespace game::ui_kit
