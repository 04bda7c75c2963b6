/*
 * Keeps one process-wide table of layer names, indexed by layer number, and looks it up in both
 * directions.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::array<std::string, Layers::kCount>& Names() {
    // Built on first use, so it is ready even for a caller running during static initialization.
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
}  // namespace

void Layers::SetName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kCount) {
        Log::Error("Layers: no layer " + std::to_string(layer));
        return;
    }
    Names()[layer] = std::string(name);
}

const std::string& Layers::Name(int layer) {
    // The result is a reference, so the out-of-range answer needs a string that outlives the call.
    static const std::string empty;
    return layer >= 0 && layer < kCount ? Names()[layer] : empty;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    // If two layers share a name, the lower number wins.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

void Layers::ClearNames() {
    for (auto& n : Names())
        n.clear();
    Names()[0] = "Default";
}

}  // namespace engine
