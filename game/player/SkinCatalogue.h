#pragma once

#include <filesystem>
#include <vector>

#include "game/player/CharacterSkin.h"
#include "game/player/PlayerRigLayout.h"

namespace game {

// The player's skins as the art catalogue lists them (assets/catalogue.json, section "player"):
// skin n's part p in set s is the frame "skin<n>_<s>_<p>" of the player atlas, and the rig says
// which part each field of a set is (handL and legL are the back hand and leg).
class SkinCatalogue {
public:
    // Skins in catalogue order, read once per process. Empty, with one error line, when the
    // catalogue or the atlas cannot be read; a missing frame leaves that part empty (logged).
    static const std::vector<CharacterSkin>& Shared();
    static std::vector<CharacterSkin> Load(const std::filesystem::path& cataloguePath,
                                           const PlayerRigLayout& rig);
};

}  // namespace game
