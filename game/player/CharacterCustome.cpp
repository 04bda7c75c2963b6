#include "game/player/CharacterCustome.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/DataManager.h"

namespace game {

namespace {

void Put(engine::SpriteRenderer* part, const std::shared_ptr<engine::Sprite>& sprite) {
    if (part) part->sprite = sprite;
}

}  // namespace

const CharacterSkin* CharacterCustome::SkinFor(int skinNumber) const {
    if (characterSkin.empty()) return nullptr;
    // A stored number the catalogue does not have (a damaged or newer save) shows skin 0 rather
    // than reading past the catalogue.
    if (skinNumber < 0 || skinNumber >= static_cast<int>(characterSkin.size())) skinNumber = 0;
    return &characterSkin[skinNumber];
}

void CharacterCustome::ChangeCustom(PlayerState playerState) {
    const CharacterSkin* skin = SkinFor(DataManager::CurrentSkin());
    if (!skin) return;
    currentSkin = *skin;
    setNormal = currentSkin.setNormal;
    setSpecial = currentSkin.setSpecial;
    currentSet = playerState == PlayerState::SPECIAL ? setSpecial : setNormal;
    Put(head, currentSet.head);
    Put(body, currentSet.body);
    Put(handL, currentSet.handL);
    Put(handR, currentSet.handR);
    Put(legL, currentSet.legL);
    Put(legR, currentSet.legR);
}

}  // namespace game
