#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A line (or lines, split at '\n') of text in the object's rectangle, in the game's font.
class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    Text() { raycastTarget = false; }  // labels do not catch taps meant for their button

    std::string text;
    int fontSize = 32;  // canvas units
    std::string font;   // a .ttf path; empty: FontCache::DefaultFontPath()
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    void Draw(Painter& painter, const UIDrawArea& area, float alpha) override;

private:
    // The rendered string, kept while text and size stay the same.
    std::shared_ptr<Texture> rendered_;
    std::string renderedText_;
    int renderedSize_ = 0;
};

}  // namespace engine
