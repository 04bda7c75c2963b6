/*
 * Converts between Key values and their text names. Both directions lean on SDL's scancode names,
 * which works because a Key is a scancode; KeyFromName tries the alias table first.
 */
#include "engine/input/Key.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter because tolower is undefined for negative values, which a plain
               // char can hold.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Names SDL spells differently from the enum.
constexpr std::pair<std::string_view, Key> kAliases[] = {
    {"Enter", Key::Enter},       {"Esc", Key::Escape},     {"LeftShift", Key::LeftShift},
    {"LeftCtrl", Key::LeftCtrl}, {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right},
    {"ArrowUp", Key::Up},        {"ArrowDown", Key::Down}, {"Back", Key::Back},
};

}  // namespace

std::string KeyName(Key key) {
    if (key == Key::Unknown) return {};
    // Names need not come back as they went in: "Enter" parses to Key::Enter, whose name here is
    // "Return".
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(key));
}

Key KeyFromName(std::string_view name) {
    if (name.empty()) return Key::Unknown;
    for (const auto& [alias, key] : kAliases)
        if (SameLetters(alias, name)) return key;
    // SDL's lookup is already case-insensitive but needs a terminated string.
    SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
    // SDL returns its unknown scancode for a name it does not have, and that is Key::Unknown.
    return static_cast<Key>(code);
}

}  // namespace engine
