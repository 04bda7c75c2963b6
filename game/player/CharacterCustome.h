#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/core/GameTypes.h"
#include "game/player/CharacterSkin.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Puts the chosen skin's sprites on the player's six parts whenever the power state changes.
// The skin number is read from the store on every call, so a skin chosen in the shop shows at
// the next state change or reset.
class CharacterCustome : public engine::Behaviour {
public:
    engine::SpriteRenderer* head = nullptr;
    engine::SpriteRenderer* body = nullptr;
    engine::SpriteRenderer* handL = nullptr;  // the hand nearer the viewer
    engine::SpriteRenderer* handR = nullptr;
    engine::SpriteRenderer* legL = nullptr;  // the leg nearer the viewer
    engine::SpriteRenderer* legR = nullptr;
    std::vector<CharacterSkin> characterSkin;  // the catalogue, by skin number
    CharacterSkin currentSkin;
    CharacterCustomSet setNormal;
    CharacterCustomSet setSpecial;
    CharacterCustomSet currentSet;

    // The special set in SPECIAL, the normal set otherwise.
    void ChangeCustom(PlayerState playerState);
    // The catalogue entry for a stored skin number; skin 0 for a number outside the catalogue.
    const CharacterSkin* SkinFor(int skinNumber) const;
};

}  // namespace game
