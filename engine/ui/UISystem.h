#pragma once

// The UI of a world: lays out and draws its canvases and routes pointers to their controls.
//
// Pointers are handled in OnFrameStart (the first thing of World::Frame), reading
// engine::Input::Pointers(), which the application has filled from this frame's events. So click,
// press and release callbacks run before the frame's Update, and also while the time scale is 0.
// Drawing is an overlay of the display: Display::RenderFrame draws the canvases after the world.
//
// Rules: canvases are stacked by sortingOrder; within a canvas a later sibling is on top of an
// earlier one and a child on top of its parent. A pointer goes to the topmost graphic under it
// that is a raycast target; the nearest control at or above that graphic takes it (if it is not
// interactable, nobody does — it still blocks what is under it). A press that no graphic takes
// is a world tap: the point goes through the main camera to the physics tap query
// (Physics2D::SendTap: the topmost collider that accepts taps gets OnMouseDown). Each pointer owns
// the control it pressed until it comes up (a click when it comes up over that control); a held
// control that is hidden, disabled or made non-interactable is released at the next frame start,
// without a click. Slideable controls are the exception: a held pointer that moves off one lets
// it go (without a click) and one that moves onto one presses it, so a thumb slides from one
// run control to the other.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Painter;
class RectTransform;
class Selectable;
class Transform;

class UISystem : public WorldSystem {
public:
    explicit UISystem(World& world);

    void OnFrameStart() override;
    // One frame of pointers (OnFrameStart passes Input::Pointers()).
    void HandlePointers(const std::vector<Pointer>& pointers);
    // Topmost raycast-target graphic under a point in window pixels; null when none.
    Graphic* Raycast(Vec2 screenPixel);
    void Draw(Painter& painter);
    // Lays the canvases out unless that was done since this frame started: a frame without a
    // pointer down lays nothing out until something asks where an element is (or draws).
    void EnsureLaidOut();

    // Delivers a world tap at a world point; true when something took it. Physics2D::SendTap
    // unless replaced.
    std::function<bool(Vec2 worldPoint)> worldTap;
    // Taps that reached the world and something took (for diagnostics and tests).
    int worldTapsDelivered() const { return worldTapsDelivered_; }
    // Times the rectangles were worked out (for tests and benches: an unchanged frame adds none).
    long layouts() const { return layouts_; }

    // Called by Canvas.
    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);

private:
    struct Entry {
        Graphic* graphic;
        UIDrawArea area;
        float alpha;
        bool blocks;  // takes pointers (raycast target, no group above turned blocking off)
    };
    struct Hold {
        PointerId pointer;
        Handle<Selectable> control;
    };

    // Brings entries_ and every RectTransform's rectangle up to date for a screen of this size.
    // Laying out walks the canvases' trees once and keeps them as a flat list of nodes; later
    // calls check that list against the objects (the same children in the same order, active
    // flags, components, layout fields) and redo only what the check finds changed, so a frame
    // in which nothing moved, was shown, hidden or resized costs one read of each node.
    void Layout(int screenWidth, int screenHeight);
    Graphic* RaycastLaidOut(Vec2 screenPixel);

    // What a node's rectangle, draw area and pointer blocking are made of, besides its parent's.
    struct Inputs {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vec3 localScale;
        float angle = 0;
        float alpha = 1;
        bool blocksRaycasts = true;
        bool drawn = false;  // an enabled graphic
        bool raycastTarget = false;
        bool operator==(const Inputs&) const = default;
    };
    struct WalkState {
        UIRect rect;
        Vec2 scale{1, 1};
        float alpha = 1;
        float angle = 0;
        bool blocks = true;
    };
    // One object of a canvas tree, in drawing order (parents before children). An inactive
    // object is a node with nothing below it, so that its activation is seen.
    struct Node {
        Transform* transform = nullptr;
        std::shared_ptr<Lifetime> life;  // held, so a destroyed object is never mistaken
        int parent = -1;                 // index of the parent node; -1 for a canvas
        bool active = false;
        size_t children = 0;
        RectTransform* rectTransform = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        Inputs inputs;
        // Laid out:
        WalkState state;
        float canvasScale = 1;
        Vec2 reference;  // a canvas's reference resolution
    };
    enum class Check { Same, Moved, Rebuild };
    void Rebuild();
    void AddNode(Transform& node, int parent);
    Check Compare();
    void Place(int screenWidth, int screenHeight);
    static Inputs Read(const Node& node);
    void SortCanvases(std::vector<Canvas*>& out) const;

    // Both return true when they called into the game (a control or a world tap).
    bool Press(const Pointer& pointer);
    bool Release(const Pointer& pointer);
    void ReleaseLost(const std::vector<Pointer>& pointers);
    // A held pointer over a different control than the one it holds; true when a slideable
    // control was let go or pressed.
    bool Slide(const Pointer& pointer);
    void WorldTap(Vec2 screenPixel);
    static Selectable* ControlOf(Graphic* graphic);

    World& world_;
    std::vector<Canvas*> canvases_;
    std::vector<Entry> entries_;  // draw order of the last layout
    bool laidOut_ = false;        // since this frame started, at Screen's size
    std::vector<Node> nodes_;
    std::vector<Canvas*> roots_;    // the canvases of nodes_ in drawing order (not nested ones)
    std::vector<size_t> cursors_;   // Compare's place in each node's children
    std::vector<Canvas*> scratch_;  // Compare's sorting of the canvases
    bool canvasesChanged_ = true;   // one was added or removed since the last layout
    int placedWidth_ = -1, placedHeight_ = -1;
    std::vector<Hold> holds_;
    int worldTapsDelivered_ = 0;
    long layouts_ = 0;
};

}  // namespace engine
