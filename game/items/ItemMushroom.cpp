/*
 * Leaves the whole effect to the player's ActiveItemMushroom; null does nothing.
 */
#include "game/items/ItemMushroom.h"

#include "game/player/CharacterController.h"

namespace game {

void ItemMushroom::OnItemActive(CharacterController* player) {
    if (player) player->ActiveItemMushroom();
}

}  // namespace game
