#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or, without one, a plain colour) over the object's rectangle. A simple sprite image
// turns with the z rotation of its object and parents, about its pivot.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillOrigin { Left, Right };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    // Filled: the part of the image shown, 0..1, growing from fillOrigin (a horizontal bar).
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool preserveAspect = false;  // Simple: fit the sprite inside the rectangle, centred

    void Draw(Painter& painter, const UIDrawArea& area, float alpha) override;

private:
    void DrawFilled(Painter& painter, const UIDrawArea& area, Color color) const;
};

}  // namespace engine
