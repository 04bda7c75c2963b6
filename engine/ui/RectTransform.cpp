/*
 * Turns anchors, pivot, offsets and local scale into rectangles in canvas units. rect() returns
 * what the last layout pass stored, while CurrentRect() works it out afresh by recursing up to the
 * canvas through the same Layout step. SetPosition goes the other way and finds the
 * anchoredPosition that puts the pivot at a given point.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
// The rectangle and accumulated scale of `t`: the canvas's own rectangle at a canvas (or at a
// root outside any canvas), each RectTransform's layout below it.
void RectOf(const Transform& t, UIRect& rect, Vec2& scale) {
    const GameObject& object = t.gameObject();
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas || !t.parent()) {
        Vec2 size =
            canvas ? canvas->Size(Screen::width, Screen::height)
                   : Vec2{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
        rect = {0, 0, size.x, size.y};
        scale = {1, 1};
        // A canvas keeps its full rectangle, so a RectTransform on the same object is not applied.
        // A root without a canvas does go on to apply its own.
        if (canvas) return;
    } else {
        RectOf(*t.parent(), rect, scale);
    }
    // Here rect and scale are still the parent's; Layout returns this object's rectangle and
    // updates scale for its children.
    if (const auto* rt = object.GetComponent<RectTransform>()) rect = rt->Layout(rect, scale);
}
}  // namespace

const UIRect& RectTransform::rect() const {
    // Without a UI system this returns the last stored rectangle.
    if (auto* ui = world().FindSystem<UISystem>()) ui->EnsureLaidOut();
    return rect_;
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    // Sharing one point aligns matching corners: anchor {1, 1} with position {-10, -10} puts the
    // top-right corner 10 units inside the parent's.
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

UIRect RectTransform::Layout(const UIRect& parent, Vec2& scale) const {
    Vec3 local = transform().localScale();
    float x0 = parent.x + anchorMin.x * parent.width, x1 = parent.x + anchorMax.x * parent.width;
    float y0 = parent.y + anchorMin.y * parent.height, y1 = parent.y + anchorMax.y * parent.height;
    // Offsets are in this object's parent's units, which the parent's scale has already sized.
    float w = (x1 - x0) + sizeDelta.x * scale.x, h = (y1 - y0) + sizeDelta.y * scale.y;
    float px = x0 + (x1 - x0) * pivot.x + anchoredPosition.x * scale.x;
    float py = y0 + (y1 - y0) * pivot.y + anchoredPosition.y * scale.y;
    // Scaling after the pivot point is found keeps that point still: in a parent 200 wide at 0, a
    // centred width of 100 with local scale 2 becomes 200 and starts at 0. The absolute value
    // keeps a mirrored object's size positive.
    w *= std::fabs(local.x);
    h *= std::fabs(local.y);
    scale = {scale.x * std::fabs(local.x), scale.y * std::fabs(local.y)};
    return {px - pivot.x * w, py - pivot.y * h, w, h};
}

UIRect RectTransform::CurrentRect() const {
    UIRect rect;
    Vec2 scale;
    RectOf(transform(), rect, scale);
    return rect;
}

Vec2 RectTransform::position() const {
    UIRect r = CurrentRect();
    return {r.x + pivot.x * r.width, r.y + pivot.y * r.height};
}

void RectTransform::SetPosition(Vec2 canvasPoint) {
    UIRect parentRect{0, 0, 0, 0};
    Vec2 parentScale{1, 1};
    if (const Transform* parent = transform().parent()) RectOf(*parent, parentRect, parentScale);
    Vec2 now = position();
    // The distance is in canvas units and anchoredPosition in the parent's: at parent scale 2,
    // moving 30 units adds 15. At scale 0 no offset could move the object, so that axis is left
    // alone.
    if (parentScale.x != 0) anchoredPosition.x += (canvasPoint.x - now.x) / parentScale.x;
    if (parentScale.y != 0) anchoredPosition.y += (canvasPoint.y - now.y) / parentScale.y;
}

}  // namespace engine
