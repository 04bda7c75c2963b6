#pragma once

#include <array>
#include <string>

namespace game {

// The texts of the reminder notifications; a notification names one by its index.
class MessageManager {
public:
    static const std::array<std::string, 7> message;
};

}  // namespace game
