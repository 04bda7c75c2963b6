#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Small builders for the house-ad screens, over the UI kit and the game's sprite atlases.
namespace platform::ads::ui {

// A frame of one of the game's atlases ("ui", "items", "enemies", "player"); null (logged once
// by the atlas) when the atlas or frame is missing, which draws nothing instead of failing.
std::shared_ptr<engine::Sprite> Art(const std::string& atlas, const std::string& frame);

// A child UI object pinned at `anchor` of its parent (pivot there too), `size` canvas units.
engine::GameObject* Object(const char* name, engine::Transform& parent, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size);
// A child that fills its parent, inset by `inset` on every side.
engine::GameObject* Fill(const char* name, engine::Transform& parent, float inset = 0);

// The sprite (nine-sliced when it has borders) over the object's rectangle.
engine::Image* AddImage(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite,
                        engine::Color color = engine::Color::White());
engine::Image* AddColor(engine::GameObject& object, engine::Color color);
// A label in the title font (bold display face) or the text font.
engine::Text* AddText(engine::GameObject& object, const std::string& text, int size,
                      engine::Color color, bool title = false);

}  // namespace platform::ads::ui
