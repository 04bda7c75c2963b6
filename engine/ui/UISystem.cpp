/*
 * Turns the canvas trees into a flat node list and that into a draw-ordered entry list, which
 * serves both drawing and pointer hits. Layout drives this: Compare checks nodes_ against the live
 * objects, Rebuild remakes them when the tree differs, and Place recomputes rectangles and
 * entries_. HandlePointers clears laidOut_, lays out, drops lost holds, then passes pointers to
 * Press, Release and Slide, laying out again whenever one of them reports a change. RaycastLaidOut
 * reads entries_ as they stand, so a Layout has to come first.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

UISystem::UISystem(World& world) : world_(world) {
    entries_.reserve(256);
    nodes_.reserve(512);
    cursors_.reserve(512);
    holds_.reserve(8);
    // The registry outlives no frame of ours, so the overlay is never removed.
    world.System<RenderRegistry>().AddOverlay(0, [this](Painter& painter) { Draw(painter); });
}

void UISystem::Add(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.push_back(canvas);
    canvasesChanged_ = true;
}

void UISystem::Remove(Canvas* canvas) {
    std::erase(canvases_, canvas);
    // nodes_ may still point into the removed canvas; with this flag set, Compare asks for a
    // rebuild before it looks at any node.
    canvasesChanged_ = true;
}

void UISystem::OnFrameStart() {
    HandlePointers(Input::Pointers());
}

void UISystem::EnsureLaidOut() {
    if (!laidOut_) Layout(Screen::width, Screen::height);
}

void UISystem::Layout(int screenWidth, int screenHeight) {
    // Pointer positions are in window pixels, so only a layout at Screen's size counts. After a
    // Draw at another size the flag is false, and the next EnsureLaidOut places everything again.
    laidOut_ = screenWidth == Screen::width && screenHeight == Screen::height;
    switch (Compare()) {
        case Check::Rebuild:
            Rebuild();
            break;
        case Check::Moved:
            break;
        case Check::Same:
            // Nothing changed and the size is the one last placed, so entries_ still holds. The
            // placed size starts at -1, which no real screen matches.
            if (screenWidth == placedWidth_ && screenHeight == placedHeight_) return;
            break;
    }
    Place(screenWidth, screenHeight);
}

void UISystem::SortCanvases(std::vector<Canvas*>& out) const {
    out.assign(canvases_.begin(), canvases_.end());
    // Insertion sort: stable like std::stable_sort, without its scratch buffer.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->sortingOrder < out[j - 1]->sortingOrder; --j)
            std::swap(out[j], out[j - 1]);
    // A canvas inside another canvas is part of that one's tree.
    std::erase_if(out, [](Canvas* canvas) {
        // The search starts at the parent, so a canvas does not count as nested in itself.
        for (Transform* up = canvas->transform().parent(); up; up = up->parent())
            if (up->gameObject().GetComponent<Canvas>()) return true;
        return false;
    });
}

UISystem::Inputs UISystem::Read(const Node& node) {
    Inputs in;
    if (const RectTransform* rt = node.rectTransform) {
        in.anchorMin = rt->anchorMin;
        in.anchorMax = rt->anchorMax;
        in.pivot = rt->pivot;
        in.anchoredPosition = rt->anchoredPosition;
        in.sizeDelta = rt->sizeDelta;
        in.localScale = node.transform->localScale();
    }
    // Read outside the branch above: an object without a RectTransform still turns what is below
    // it.
    in.angle = node.transform->localEulerAngles().z;
    if (const CanvasGroup* group = node.group) {
        in.alpha = group->alpha;
        in.blocksRaycasts = group->blocksRaycasts;
    }
    if (const Graphic* graphic = node.graphic) {
        in.drawn = graphic->enabled();
        in.raycastTarget = graphic->raycastTarget;
    }
    return in;
}

void UISystem::Rebuild() {
    canvasesChanged_ = false;
    nodes_.clear();
    SortCanvases(roots_);
    for (Canvas* canvas : roots_) {
        auto root = static_cast<int>(nodes_.size());
        Node& node = nodes_.emplace_back();
        node.transform = &canvas->transform();
        // Sharing the lifetime lets Compare ask whether the object is alive without touching the
        // object.
        node.life = canvas->gameObject().lifetime();
        node.active = true;
        node.children = node.transform->children().size();
        node.reference = canvas->referenceResolution;
        for (Transform* child : canvas->transform().children())
            AddNode(*child, root);
    }
}

void UISystem::AddNode(Transform& transform, int parent) {
    GameObject& object = transform.gameObject();
    // Children get an index because the recursion grows nodes_ and may move its elements. The
    // reference to this node must not be used once the first child has been added.
    auto index = static_cast<int>(nodes_.size());
    Node& node = nodes_.emplace_back();
    node.transform = &transform;
    node.life = object.lifetime();
    node.parent = parent;
    node.active = object.activeSelf();
    if (!node.active) return;
    node.children = transform.children().size();
    node.rectTransform = object.GetComponent<RectTransform>();
    node.group = object.GetComponent<CanvasGroup>();
    node.graphic = object.GetComponent<Graphic>();
    // Read goes through the component pointers, so they have to be filled in first.
    node.inputs = Read(node);
    for (Transform* child : transform.children())
        AddNode(*child, index);
}

UISystem::Check UISystem::Compare() {
    if (canvasesChanged_) return Check::Rebuild;
    SortCanvases(scratch_);
    // Catches a changed sortingOrder or a canvas moved into or out of another, neither of which
    // sets canvasesChanged_.
    if (scratch_ != roots_) return Check::Rebuild;
    // One cursor per node, counting the children already matched. For a parent with children A and
    // B, A is checked against slot 0 and B against slot 1, even though A's own descendants come
    // between them in nodes_.
    cursors_.assign(nodes_.size(), 0);
    bool moved = false;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        Node& node = nodes_[i];
        if (node.parent >= 0) {
            // Still the next child of its parent: it was neither removed, moved nor replaced
            // (the lifetime guards against a new object at a freed one's address).
            const Node& parent = nodes_[node.parent];
            const std::vector<Transform*>& siblings = parent.transform->children();
            size_t& at = cursors_[node.parent];
            // Compares addresses only. The node's transform may already be freed, so it is not
            // followed until this test and the lifetime test below have passed.
            if (at >= siblings.size() || siblings[at] != node.transform) return Check::Rebuild;
            ++at;
        }
        if (!node.life->alive) return Check::Rebuild;
        if (node.parent < 0) {
            // The cursors only prove that the known children are in place; a child appended after
            // them shows up only in the count.
            if (node.transform->children().size() != node.children) return Check::Rebuild;
            Vec2 reference =
                node.transform->gameObject().GetComponent<Canvas>()->referenceResolution;
            // A new reference resolution alters scale and size but not the tree, so placing again
            // is enough.
            if (reference != node.reference) {
                node.reference = reference;
                moved = true;
            }
            continue;
        }
        GameObject& object = node.transform->gameObject();
        if (object.activeSelf() != node.active) return Check::Rebuild;
        // An inactive node has no components or children recorded, so there is nothing more to
        // compare.
        if (!node.active) continue;
        if (node.transform->children().size() != node.children ||
            object.GetComponent<RectTransform>() != node.rectTransform ||
            object.GetComponent<CanvasGroup>() != node.group ||
            object.GetComponent<Graphic>() != node.graphic)
            return Check::Rebuild;
        Inputs now = Read(node);
        if (!(now == node.inputs)) {
            // The loop goes on after a change: Place uses the stored inputs of all nodes, and a
            // later node may still call for a rebuild.
            node.inputs = now;
            moved = true;
        }
    }
    return moved ? Check::Moved : Check::Same;
}

void UISystem::Place(int screenWidth, int screenHeight) {
    ++layouts_;
    placedWidth_ = screenWidth;
    placedHeight_ = screenHeight;
    entries_.clear();
    for (Node& node : nodes_) {
        if (node.parent < 0) {
            const Canvas* canvas = node.transform->gameObject().GetComponent<Canvas>();
            node.canvasScale = canvas->ScaleFactor(screenWidth, screenHeight);
            Vec2 size = canvas->Size(screenWidth, screenHeight);
            node.state = WalkState{};
            node.state.rect = {0, 0, size.x, size.y};
            continue;
        }
        // Parents come before children in nodes_, so the parent's state is already from this pass.
        const Node& parent = nodes_[node.parent];
        if (!node.active) continue;
        WalkState state = parent.state;
        const float canvasScale = node.canvasScale = parent.canvasScale;
        // Without a RectTransform the object keeps its parent's rectangle and has its pivot at the
        // centre.
        Vec2 pivot = state.rect.center();
        if (RectTransform* rt = node.rectTransform) {
            state.rect = rt->Layout(state.rect, state.scale);
            rt->SetLaidOut(state.rect);
            pivot = {state.rect.x + rt->pivot.x * state.rect.width,
                     state.rect.y + rt->pivot.y * state.rect.height};
        }
        state.angle += node.inputs.angle;
        // Opacity multiplies down the tree: a group at 0.5 inside another at 0.5 gives 0.25.
        // Blocking, once off, cannot be turned back on by a descendant.
        state.alpha *= node.inputs.alpha;
        state.blocks = state.blocks && node.inputs.blocksRaycasts;
        node.state = state;
        if (node.graphic && node.inputs.drawn) {
            const UIRect& r = state.rect;
            // Canvas units count up from the bottom, pixels down from the top, so the top edge is
            // what gets flipped. With screenHeight 1440, canvasScale 2, r.y 100 and r.height 50,
            // the area starts at 1440 - 150 * 2 = 1140.
            UIDrawArea area{r.x * canvasScale, screenHeight - (r.y + r.height) * canvasScale,
                            r.width * canvasScale, r.height * canvasScale, canvasScale};
            area.angle = state.angle;
            area.pivotX = (pivot.x - r.x) * canvasScale;
            // Measured down from the area's top edge: in the same example a pivot.y of 125 gives
            // (150 - 125) * 2 = 50.
            area.pivotY = (r.y + r.height - pivot.y) * canvasScale;
            entries_.push_back(
                {node.graphic, area, state.alpha, state.blocks && node.inputs.raycastTarget});
        }
    }
}

void UISystem::Draw(Painter& painter) {
    // The painter's size is used rather than Screen's, since the two can differ.
    Layout(painter.width(), painter.height());
    for (const Entry& e : entries_)
        e.graphic->Draw(painter, e.area, e.alpha);
}

Graphic* UISystem::Raycast(Vec2 p) {
    EnsureLaidOut();
    return RaycastLaidOut(p);
}

Graphic* UISystem::RaycastLaidOut(Vec2 p) {
    // Walks backwards through the draw order, so the graphic drawn last, on top, is found first.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        const UIDrawArea& a = it->area;
        // Right and bottom edges are excluded, so two touching areas never both claim a point: x
        // 100 with width 50 takes 100 but not 150.
        if (it->blocks && p.x >= a.x && p.x < a.x + a.width && p.y >= a.y && p.y < a.y + a.height)
            return it->graphic;
    }
    return nullptr;
}

Selectable* UISystem::ControlOf(Graphic* graphic) {
    for (Transform* t = &graphic->transform(); t; t = t->parent()) {
        // Tested before the canvas check, so a control on the canvas object itself is still found;
        // the search goes no higher than that canvas.
        if (auto* control = t->gameObject().GetComponent<Selectable>()) return control;
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return nullptr;
}

void UISystem::HandlePointers(const std::vector<Pointer>& pointers) {
    laidOut_ = false;  // the frame's callbacks may change anything
    // With no pointers left, remaining holds still have to reach ReleaseLost.
    if (pointers.empty() && holds_.empty()) return;
    Layout(Screen::width, Screen::height);
    // Runs ahead of the pointers, so one that comes up this frame on a control no longer usable
    // finds no hold and makes no click.
    ReleaseLost(pointers);
    for (const Pointer& pointer : pointers) {
        // Callbacks may show or hide panels: later pointers see the changed layout.
        if (pointer.pressed() && Press(pointer)) Layout(Screen::width, Screen::height);
        if (pointer.released() && Release(pointer)) Layout(Screen::width, Screen::height);
        if (pointer.phase == PointerPhase::Held && Slide(pointer))
            Layout(Screen::width, Screen::height);
    }
}

bool UISystem::Slide(const Pointer& pointer) {
    Graphic* over = RaycastLaidOut(pointer.position);
    Selectable* under = over ? ControlOf(over) : nullptr;
    auto hold = std::find_if(holds_.begin(), holds_.end(),
                             [&](const Hold& h) { return h.pointer == pointer.id; });
    bool changed = false;
    if (hold != holds_.end()) {
        Selectable* held = hold->control.Get();
        // Both sides can be null, when the held control is gone and nothing lies under the
        // pointer; that hold is left for ReleaseLost. A control that is not slideable keeps its
        // pointer wherever it moves.
        if (held == under || (held && !held->slideable)) return false;
        holds_.erase(hold);
        if (held) held->PointerUp(false);
        changed = true;
    }
    // Also reached by a pointer holding nothing, so a finger that went down on empty space can
    // slide onto a control.
    if (under && under->slideable && under->IsInteractable()) {
        holds_.push_back({pointer.id, under});
        under->PointerDown();
        changed = true;
    }
    return changed;
}

// Controls hidden or switched off while held, and pointers that vanished without coming up,
// let go now (without a click), so nothing stays held forever.
void UISystem::ReleaseLost(const std::vector<Pointer>& pointers) {
    for (size_t i = 0; i < holds_.size();) {
        Hold& hold = holds_[i];
        Selectable* control = hold.control.Get();
        bool present = std::any_of(pointers.begin(), pointers.end(),
                                   [&](const Pointer& p) { return p.id == hold.pointer; });
        if (control && present && control->IsInteractable()) {
            ++i;
            continue;
        }
        // i does not advance, because the erase moves the next hold into this slot. The control
        // was copied out beforehand, as hold no longer refers to the same entry.
        holds_.erase(holds_.begin() + static_cast<std::ptrdiff_t>(i));
        if (control) control->PointerUp(false);
    }
}

bool UISystem::Press(const Pointer& pointer) {
    Graphic* hit = RaycastLaidOut(pointer.position);
    if (!hit) {
        // Reported as a call into the game whether or not anything took the tap; if nothing
        // changed, the extra Layout costs one Compare.
        WorldTap(pointer.position);
        return true;
    }
    Selectable* control = ControlOf(hit);
    if (!control || !control->IsInteractable()) return false;  // taken by nothing that acts
    holds_.push_back({pointer.id, control});
    control->PointerDown();
    return true;
}

bool UISystem::Release(const Pointer& pointer) {
    for (size_t i = 0; i < holds_.size(); ++i) {
        if (holds_[i].pointer != pointer.id) continue;
        Selectable* control = holds_[i].control.Get();
        // Dropped before PointerUp runs, so the callback finds the pointer no longer holding the
        // control.
        holds_.erase(holds_.begin() + static_cast<std::ptrdiff_t>(i));
        if (!control) return false;
        Graphic* over = RaycastLaidOut(pointer.position);
        // Controls are compared, not graphics: going down on a button's background and up on its
        // icon is still a click.
        control->PointerUp(over && ControlOf(over) == control);
        return true;
    }
    return false;
}

void UISystem::WorldTap(Vec2 screenPixel) {
    Camera* camera = Camera::main();
    // Without a main camera the point cannot be mapped to the world, so the tap is dropped.
    if (!camera) return;
    Vec3 p = camera->ScreenToWorldPoint(screenPixel);
    bool taken = worldTap ? worldTap({p.x, p.y}) : Physics2D::SendTap({p.x, p.y});
    if (taken) ++worldTapsDelivered_;
}

}  // namespace engine
