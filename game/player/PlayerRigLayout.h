#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace game {

// Where the player's six parts sit and how each pose moves them, from the art's rig file
// (assets/sprites/player_rig.json): positions in units relative to the feet at body scale 1, y
// up, art facing right; a pose adds an offset and a turn (degrees, counter-clockwise) per part.
class PlayerRigLayout {
public:
    enum Part { Head, Body, HandFront, HandBack, LegFront, LegBack, kPartCount };
    struct Placement {
        engine::Vec2 position;
        int order = 0;  // drawing order among the parts, larger in front
    };
    struct Offset {
        engine::Vec2 move;
        float rotation = 0;
    };
    using Pose = std::array<Offset, kPartCount>;

    std::array<Placement, kPartCount> parts{};
    // Which part each field of a skin set draws, in the order head, body, handL, handR, legL,
    // legR (the rig's "setFields"; handL and legL are the back ones).
    std::array<Part, kPartCount> fieldParts{Head, Body, HandBack, HandFront, LegBack, LegFront};
    std::map<std::string, Pose, std::less<>> poses;  // "stand", "run_a", "run_b", "jump", ...

    // The rig's name of a part ("hand_front").
    static const char* PartName(Part part);
    // The name of a skin set's field i ("handL"), in the order of fieldParts.
    static const char* FieldName(int field);
    // The pose of that name; all zero offsets (the standing pose) when the rig has none.
    const Pose& Find(std::string_view name) const;

    // Read once per process; a missing or malformed file gives the parts at the feet with no
    // poses, with one error line, so the player still draws.
    static std::shared_ptr<const PlayerRigLayout> Shared();
    static std::shared_ptr<PlayerRigLayout> Load(const std::filesystem::path& path);
};

}  // namespace game
