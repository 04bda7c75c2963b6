#pragma once

#include "game/player/CharacterCustomSet.h"

namespace game {

// A skin: the look in NORMAL and BIG, and the look in SPECIAL.
struct CharacterSkin {
    CharacterCustomSet setNormal;
    CharacterCustomSet setSpecial;
};

}  // namespace game
