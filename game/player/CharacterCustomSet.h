#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace game {

// One sprite for each of the six drawn parts of the player.
struct CharacterCustomSet {
    std::shared_ptr<engine::Sprite> head, body, handL, handR, legL, legR;
};

}  // namespace game
