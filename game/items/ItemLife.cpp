/*
 * Forwards the item's activation to the player; a null player is ignored.
 */
#include "game/items/ItemLife.h"

#include "game/player/CharacterController.h"

namespace game {

void ItemLife::OnItemActive(CharacterController* player) {
    if (player) player->ActiveItemLife();
}

}  // namespace game
