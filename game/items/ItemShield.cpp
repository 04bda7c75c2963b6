/*
 * Leaves the shield's effect to the player; null does nothing.
 */
#include "game/items/ItemShield.h"

#include "game/player/CharacterController.h"

namespace game {

void ItemShield::OnItemActive(CharacterController* player) {
    if (player) player->ActiveItemShield();
}

}  // namespace game
