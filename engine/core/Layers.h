#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers and their names. Names are set once by the game at start-up.
class Layers {
public:
    static constexpr int kCount = 32;
    static void SetName(int layer, std::string_view name);
    static const std::string& Name(int layer);      // empty for an unnamed layer
    static int NameToLayer(std::string_view name);  // -1 when no layer has the name
    static void ClearNames();
};

// A set of layers, one bit each.
struct LayerMask {
    uint32_t bits = 0;

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (bits >> layer) & 1u;
    }
    // Mask of the named layers; unknown names add nothing.
    template <class... Names>
    static LayerMask GetMask(Names... names) {
        LayerMask mask;
        (mask.Add(Layers::NameToLayer(names)), ...);
        return mask;
    }
    static constexpr LayerMask All() { return {0xffffffffu}; }
    constexpr LayerMask& Add(int layer) {
        if (layer >= 0 && layer < 32) bits |= 1u << layer;
        return *this;
    }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
