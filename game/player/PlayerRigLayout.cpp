/*
 * Reads the rig's part placements, field mapping and poses from JSON into one layout. Load runs
 * the three readers in turn and lets any of them fail by throwing; it then logs the reason and
 * returns a default layout, so callers get a non-null pointer either way. Find and the name tables
 * serve both the readers and the code that poses the parts.
 */
#include "game/player/PlayerRigLayout.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"

namespace game {

namespace {

using Json = nlohmann::json;

// A missing key or a value that is not a number reads as 0, so a file may leave out zero entries.
float Number(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : 0.0f;
}

void ReadParts(const Json& doc, PlayerRigLayout& rig) {
    const Json& parts = doc.at("parts");
    for (int p = 0; p < PlayerRigLayout::kPartCount; ++p) {
        // `at` throws when a part is missing, so unlike single numbers, each part must be present.
        const Json& part = parts.at(PlayerRigLayout::PartName(PlayerRigLayout::Part(p)));
        rig.parts[p] = {{Number(part, "x"), Number(part, "y")},
                        static_cast<int>(Number(part, "order"))};
    }
}

void ReadFields(const Json& doc, PlayerRigLayout& rig) {
    auto fields = doc.find("setFields");
    // The mapping is optional; without it `fieldParts` keeps its default values. Once present, it
    // must name a part for each field.
    if (fields == doc.end()) return;
    for (int f = 0; f < PlayerRigLayout::kPartCount; ++f) {
        const std::string part = fields->at(PlayerRigLayout::FieldName(f)).get<std::string>();
        int p = 0;
        while (p < PlayerRigLayout::kPartCount &&
               part != PlayerRigLayout::PartName(PlayerRigLayout::Part(p)))
            ++p;
        // The search ran past the last name. Throwing here stops an out-of-range index from being
        // stored as a Part.
        if (p == PlayerRigLayout::kPartCount) throw std::runtime_error("unknown part " + part);
        rig.fieldParts[f] = PlayerRigLayout::Part(p);
    }
}

void ReadPoses(const Json& doc, PlayerRigLayout& rig) {
    for (const auto& [name, pose] : doc.at("poses").items()) {
        PlayerRigLayout::Pose offsets{};
        for (int p = 0; p < PlayerRigLayout::kPartCount; ++p) {
            auto it = pose.find(PlayerRigLayout::PartName(PlayerRigLayout::Part(p)));
            // A part the pose does not mention keeps zero offsets and so stays at its normal
            // place.
            if (it == pose.end()) continue;
            offsets[p] = {{Number(*it, "dx"), Number(*it, "dy")}, Number(*it, "rot")};
        }
        rig.poses[name] = offsets;
    }
}

}  // namespace

const char* PlayerRigLayout::PartName(Part part) {
    // Indexed by the Part value, so this order must match the enum's. The strings are also the
    // keys looked up in the file.
    static const char* const names[kPartCount] = {"head",      "body",      "hand_front",
                                                  "hand_back", "leg_front", "leg_back"};
    return names[part];
}

const char* PlayerRigLayout::FieldName(int field) {
    static const char* const names[kPartCount] = {"head", "body", "handL", "handR", "legL", "legR"};
    return names[field];
}

const PlayerRigLayout::Pose& PlayerRigLayout::Find(std::string_view name) const {
    // An unknown pose name gives zero offsets for all parts, which is the plain standing
    // placement. It is static because the function returns a reference.
    static const Pose standing{};
    auto it = poses.find(name);
    return it == poses.end() ? standing : it->second;
}

std::shared_ptr<PlayerRigLayout> PlayerRigLayout::Load(const std::filesystem::path& path) {
    auto rig = std::make_shared<PlayerRigLayout>();
    std::ifstream in(path);
    // With exceptions turned off, bad input gives a discarded value. A file that cannot be opened
    // ends up the same way and is logged as "not JSON".
    Json doc = Json::parse(in, nullptr, false);
    try {
        if (doc.is_discarded()) throw std::runtime_error("not JSON");
        ReadParts(doc, *rig);
        ReadFields(doc, *rig);
        ReadPoses(doc, *rig);
    } catch (const std::exception& e) {
        engine::Log::Error("Player rig " + path.string() + " unusable (" + e.what() + ")");
        // A new object, because `rig` may already be partly filled by the readers that succeeded.
        return std::make_shared<PlayerRigLayout>();
    }
    return rig;
}

std::shared_ptr<const PlayerRigLayout> PlayerRigLayout::Shared() {
    // Loaded once, on first use. A failed load is kept as well, so the file is not tried again
    // during the run.
    static const std::shared_ptr<const PlayerRigLayout> rig =
        Load(engine::Platform::Asset("sprites/player_rig.json"));
    return rig;
}

}  // namespace game
