/*
 * Defines the fixed message texts as one static array, without choosing or sending any.
 */
#include "game/services/MessageManager.h"

namespace game {

// The size is part of the type: an eighth text needs the 7 raised here and in the declaration.
const std::array<std::string, 7> MessageManager::message = {
    "Jump over enemies and save your Princess \u270A \u270A \u270A",
    "Adventure time now!!! \t\u270B \u270B \u270B",
    "\u270C A day with Mirelo's Quest. Enjoy it! \u270C",
    "Hello my dear \u2764. \nLet's play Mirelo's Quest now!",
    "Milions people play Mirelo's Quest before sleeping. Are you like them?",
    "Only 50% player can pass World 1-4 point in the first try.\nCan you pass them?",
    "Come back and get your free rewards now!",
};

}  // namespace game
