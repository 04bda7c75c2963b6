#include "platform/ads/HouseAdScene.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Platform.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/AdUi.h"

namespace platform::ads {
namespace {

using engine::Vec2;

constexpr float kCell = 56;  // a map cell at the card's scale (one sprite pixel a canvas unit)
constexpr float kHeroScale = 0.65f * 1.5f;  // the big hero, enlarged for the card

// A sprite at its natural size times `scale`, its pivot on `at` (from the sky's bottom-left).
void Place(engine::Transform& sky, const std::string& atlas, const std::string& frame, Vec2 at,
           float scale = 1) {
    auto sprite = ui::Art(atlas, frame);
    if (!sprite) return;
    engine::GameObject* o =
        ui::Object(frame.c_str(), sky, {0, 0}, at, {sprite->w * scale, sprite->h * scale});
    o->GetComponent<engine::RectTransform>()->pivot = sprite->pivot;
    ui::AddImage(*o, sprite);
}

// A cell-sized tile whose bottom-left corner is on `corner`.
void Tile(engine::Transform& sky, const std::string& atlas, const std::string& frame, Vec2 corner) {
    auto sprite = ui::Art(atlas, frame);
    if (!sprite) return;
    engine::GameObject* o =
        ui::Object(frame.c_str(), sky, {0, 0}, corner,
                   {static_cast<float>(sprite->w), static_cast<float>(sprite->h)});
    o->GetComponent<engine::RectTransform>()->pivot = {0, 0};
    ui::AddImage(*o, sprite);
}

// The hero standing with its feet on `feet`, assembled from its parts like the in-game rig.
void Hero(engine::Transform& sky, Vec2 feet) {
    std::ifstream in(engine::Platform::Asset("sprites/player_rig.json"));
    nlohmann::json rig = nlohmann::json::parse(in, nullptr, false);
    if (rig.is_discarded() || !rig.contains("parts")) return;
    struct Part {
        std::string name;
        Vec2 joint;
        int order;
    };
    std::vector<Part> parts;
    for (auto& [name, p] : rig["parts"].items())
        parts.push_back({name, {p.value("x", 0.0f), p.value("y", 0.0f)}, p.value("order", 0)});
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Part& a, const Part& b) { return a.order < b.order; });
    for (const Part& part : parts) {
        Vec2 at{feet.x + part.joint.x * 100 * kHeroScale, feet.y + part.joint.y * 100 * kHeroScale};
        Place(sky, "player", "skin0_normal_" + part.name, at, kHeroScale);
    }
}

}  // namespace

void BuildHouseAdScene(engine::Transform& sky) {
    for (int i = 0; i < 15; ++i)
        Tile(sky, "items", "brick", {i * kCell, 0});
    Tile(sky, "items", "pipe_v_body", {11 * kCell, kCell});
    Tile(sky, "items", "pipe_v_top", {11 * kCell, 2 * kCell});
    constexpr float kRow = 2.6f * kCell;  // a jump above the floor
    Tile(sky, "items", "brick", {4 * kCell, kRow});
    Tile(sky, "items", "box_0", {5 * kCell, kRow});
    Tile(sky, "items", "brick", {6 * kCell, kRow});
    Place(sky, "items", "coin_0", {5.5f * kCell, kRow + 1.3f * kCell});
    Place(sky, "items", "gift_0", {9.5f * kCell, kCell});
    Place(sky, "enemies", "mushroom_walk_0", {7.6f * kCell, kCell});
    Place(sky, "enemies", "turtle_walk_0", {13.8f * kCell, kCell});
    Hero(sky, {2.2f * kCell, kCell});
}

}  // namespace platform::ads
