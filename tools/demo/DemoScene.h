#pragma once

// A sandbox scene for looking at the presentation layer by eye: the scrolling background, world
// sprites in order and depth, a mirrored sprite, animated sprites (generated and from the art
// atlases), text, a button, a toggle and a fill bar. Solid-colour pieces sit at fixed places so
// a headless run can check the picture pixel by pixel.

#include <memory>

#include "engine/core/Math.h"

namespace engine {
class World;
class Button;
class Image;
class Text;
class BackgroundRenderer;
class Animator;
}  // namespace engine

namespace demo {

struct DemoScene {
    engine::Button* jumpButton = nullptr;
    engine::Text* jumpLabel = nullptr;
    engine::Image* fillBar = nullptr;
    engine::BackgroundRenderer* background = nullptr;
    engine::Animator* blinker = nullptr;
    engine::Button* rightButton = nullptr;  // from the UI kit, with pressed sprite
    int clicks = 0;
};

// Colours and places of the checkable pieces (1280 × 720 screen, camera at the origin,
// 100 px a unit: world (x, y) is pixel (640 + 100x, 360 − 100y)).
namespace layout {
constexpr engine::Color kStripeA{0.35f, 0.63f, 0.90f, 1};  // left half of the background
constexpr engine::Color kStripeB{0.47f, 0.75f, 0.98f, 1};  // right half
constexpr float kBackgroundOffset = 0.25f;                 // initial texture offset (x)
constexpr float kScrollPerSecond = 0.05f;                  // texture widths a second
constexpr engine::Color kRed{0.85f, 0.15f, 0.15f, 1};      // at z 1, behind
constexpr engine::Color kGreen{0.15f, 0.75f, 0.25f, 1};    // at z −5, in front
constexpr engine::Color kBlue{0.15f, 0.25f, 0.85f, 1};     // mirrored sprite, left half
constexpr engine::Color kYellow{0.95f, 0.85f, 0.15f, 1};   // mirrored sprite, right half
constexpr engine::Color kMagenta{0.85f, 0.20f, 0.75f, 1};  // blinker frame 0
constexpr engine::Color kCyan{0.20f, 0.80f, 0.85f, 1};     // blinker frame 1 (after 0.5 s)
constexpr engine::Color kBarBack{0.25f, 0.25f, 0.25f, 1};
constexpr engine::Color kBarFill{0.90f, 0.20f, 0.20f, 1};
constexpr float kBarFillAmount = 0.6f;
constexpr engine::Color kButton{0.20f, 0.60f, 0.30f, 1};
constexpr engine::Color kFire{0.95f, 0.50f, 0.10f, 1};  // fire button, canvas group alpha 0.2
constexpr float kFireAlpha = 0.2f;
// A blue|yellow UI image turned 90 degrees about its centre at pixel (640, 420): yellow above.
constexpr engine::Color kFrame{0.55f, 0.25f, 0.10f, 1};   // nine-slice border, 10 px
constexpr engine::Color kInside{0.98f, 0.92f, 0.75f, 1};  // nine-slice middle
}  // namespace layout

// Builds the scene in the world's active scene (camera, sprites, canvas). The result must live
// as long as the scene (the button's callback writes to it).
std::unique_ptr<DemoScene> BuildDemoScene(engine::World& world);

}  // namespace demo
