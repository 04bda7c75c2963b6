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
    holds_.reserve(8);
    // The registry outlives no frame of ours, so the overlay is never removed.
    world.System<RenderRegistry>().AddOverlay(0, [this](Painter& painter) { Draw(painter); });
}

void UISystem::Add(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.push_back(canvas);
}

void UISystem::Remove(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

void UISystem::OnFrameStart() {
    HandlePointers(Input::Pointers());
}

void UISystem::EnsureLaidOut() {
    if (!laidOut_) Layout(Screen::width, Screen::height);
}

void UISystem::Layout(int screenWidth, int screenHeight) {
    laidOut_ = screenWidth == Screen::width && screenHeight == Screen::height;
    entries_.clear();
    sorted_.assign(canvases_.begin(), canvases_.end());
    // Insertion sort: stable like std::stable_sort, without its scratch buffer.
    for (size_t i = 1; i < sorted_.size(); ++i)
        for (size_t j = i; j > 0 && sorted_[j]->sortingOrder < sorted_[j - 1]->sortingOrder; --j)
            std::swap(sorted_[j], sorted_[j - 1]);
    for (Canvas* canvas : sorted_) {
        // A canvas inside another canvas is part of that one's tree.
        Transform* up = canvas->transform().parent();
        bool nested = false;
        for (; up && !nested; up = up->parent())
            nested = up->gameObject().GetComponent<Canvas>() != nullptr;
        if (nested) continue;
        float s = canvas->ScaleFactor(screenWidth, screenHeight);
        Vec2 size = canvas->Size(screenWidth, screenHeight);
        WalkState root;
        root.rect = {0, 0, size.x, size.y};
        for (Transform* child : canvas->transform().children())
            Walk(*child, root, s, screenHeight);
    }
}

void UISystem::Walk(Transform& node, WalkState state, float canvasScale, int screenHeight) {
    GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return;
    Vec2 pivot = state.rect.center();
    if (auto* rt = object.GetComponent<RectTransform>()) {
        state.rect = rt->Layout(state.rect, state.scale);
        rt->SetLaidOut(state.rect);
        pivot = {state.rect.x + rt->pivot.x * state.rect.width,
                 state.rect.y + rt->pivot.y * state.rect.height};
    }
    state.angle += node.localEulerAngles().z;
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        state.alpha *= group->alpha;
        state.blocks = state.blocks && group->blocksRaycasts;
    }
    if (auto* graphic = object.GetComponent<Graphic>(); graphic && graphic->enabled()) {
        const UIRect& r = state.rect;
        UIDrawArea area{r.x * canvasScale, screenHeight - (r.y + r.height) * canvasScale,
                        r.width * canvasScale, r.height * canvasScale, canvasScale};
        area.angle = state.angle;
        area.pivotX = (pivot.x - r.x) * canvasScale;
        area.pivotY = (r.y + r.height - pivot.y) * canvasScale;
        entries_.push_back({graphic, area, state.alpha, state.blocks && graphic->raycastTarget});
    }
    for (Transform* child : node.children())
        Walk(*child, state, canvasScale, screenHeight);
}

void UISystem::Draw(Painter& painter) {
    Layout(painter.width(), painter.height());
    for (const Entry& e : entries_)
        e.graphic->Draw(painter, e.area, e.alpha);
}

Graphic* UISystem::Raycast(Vec2 p) {
    EnsureLaidOut();
    return RaycastLaidOut(p);
}

Graphic* UISystem::RaycastLaidOut(Vec2 p) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        const UIDrawArea& a = it->area;
        if (it->blocks && p.x >= a.x && p.x < a.x + a.width && p.y >= a.y && p.y < a.y + a.height)
            return it->graphic;
    }
    return nullptr;
}

Selectable* UISystem::ControlOf(Graphic* graphic) {
    for (Transform* t = &graphic->transform(); t; t = t->parent()) {
        if (auto* control = t->gameObject().GetComponent<Selectable>()) return control;
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return nullptr;
}

void UISystem::HandlePointers(const std::vector<Pointer>& pointers) {
    laidOut_ = false;  // the frame's callbacks may change anything
    if (pointers.empty() && holds_.empty()) return;
    Layout(Screen::width, Screen::height);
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
        if (held == under || (held && !held->slideable)) return false;
        holds_.erase(hold);
        if (held) held->PointerUp(false);
        changed = true;
    }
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
        holds_.erase(holds_.begin() + static_cast<std::ptrdiff_t>(i));
        if (control) control->PointerUp(false);
    }
}

bool UISystem::Press(const Pointer& pointer) {
    Graphic* hit = RaycastLaidOut(pointer.position);
    if (!hit) {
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
        holds_.erase(holds_.begin() + static_cast<std::ptrdiff_t>(i));
        if (!control) return false;
        Graphic* over = RaycastLaidOut(pointer.position);
        control->PointerUp(over && ControlOf(over) == control);
        return true;
    }
    return false;
}

void UISystem::WorldTap(Vec2 screenPixel) {
    Camera* camera = Camera::main();
    if (!camera) return;
    Vec3 p = camera->ScreenToWorldPoint(screenPixel);
    bool taken = worldTap ? worldTap({p.x, p.y}) : Physics2D::SendTap({p.x, p.y});
    if (taken) ++worldTapsDelivered_;
}

}  // namespace engine
