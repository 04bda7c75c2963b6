#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks the player's object as the one that carries the player's health; it holds nothing.
class CharacterHealth : public engine::Behaviour {};

}  // namespace game
