#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIRect.h"

namespace engine {

// Places a UI object inside its parent's rectangle. The anchors are fractions of the parent's
// rectangle; between them the object stretches by sizeDelta, and its pivot sits at the anchors'
// pivot point plus anchoredPosition (canvas units, y up). The object's local scale scales the
// rectangle about the pivot, and multiplies down to the children.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Fills the parent (anchors 0..1, no offsets), as a full-screen panel does.
    void Stretch();
    // Anchors and pivot at one point of the parent, fixed size: `anchor` (0..1 each).
    void Place(Vec2 anchor, Vec2 position, Vec2 size);

    // This rectangle for a parent rectangle and the parent's accumulated scale (the layout walk
    // of the UI system calls it; `scale` is updated to include this object's).
    UIRect Layout(const UIRect& parent, Vec2& scale) const;
    // The rectangle of the last layout, in canvas units; lays the UI out first if it was not
    // since this frame started.
    const UIRect& rect() const;
    void SetLaidOut(const UIRect& rect) { rect_ = rect; }

    // The rectangle as the hierarchy places it now (walks up to the canvas; no layout needed).
    UIRect CurrentRect() const;
    // The pivot's point on the canvas, and moving it there (changes anchoredPosition): what
    // "the element's position" means for code that lines one element up with another.
    Vec2 position() const;
    void SetPosition(Vec2 canvasPoint);

private:
    UIRect rect_;
};

}  // namespace engine
