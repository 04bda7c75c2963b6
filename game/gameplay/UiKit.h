#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

// Building blocks of the game's screens from the UI kit (assets/sprites/ui.json) and the game's
// fonts, laid out on the 1280 × 720 reference canvas. `anchor` is the point of the parent (0..1
// each) the element is pinned to and also its pivot, so {1, 1} with position {-20, -20} puts
// its top-right corner 20 units in from the parent's top-right corner.
namespace ui_kit {

inline constexpr engine::Color kInk{0.16f, 0.12f, 0.22f, 1};  // text on the light panels
inline constexpr engine::Color kPaper{1, 1, 1, 1};            // text on the dark HUD

// A frame of the UI atlas; null (logged once by the atlas) when missing.
std::shared_ptr<engine::Sprite> Sprite(const std::string& name);
// The game's title font and its bold body font.
std::string TitleFont();
std::string BoldFont();

// An empty element with a rect transform.
engine::GameObject* Element(engine::Transform& parent, const std::string& name, engine::Vec2 anchor,
                            engine::Vec2 position, engine::Vec2 size);
// A stretched element that covers its parent.
engine::GameObject* Cover(engine::Transform& parent, const std::string& name);
// A picture of the atlas; frames with borders are drawn nine-sliced, others keep their aspect.
engine::Image* Picture(engine::Transform& parent, const std::string& name, const std::string& frame,
                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
engine::Text* Label(engine::Transform& parent, const std::string& name, const std::string& text,
                    int fontSize, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                    engine::Color color = kInk,
                    engine::Text::Align align = engine::Text::Align::Center);
// A kit button in `colour` ("green", "blue", "red", "orange", "purple"): round when `round`,
// else a wide one; with the pressed and disabled frames of the kit.
engine::Button* KitButton(engine::Transform& parent, const std::string& name,
                          const std::string& colour, bool round, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size);
// An icon of `size` canvas units centred on a button (or any element), taking no pointers.
engine::Image* Icon(engine::Transform& parent, const std::string& frame, float size);
// A full-screen dimmer that keeps pointers from what lies under a panel.
engine::Image* Dimmer(engine::Transform& parent, float alpha = 0.55f);

}  // namespace ui_kit
}  // namespace game
