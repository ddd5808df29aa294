#pragma once

#include "Engine/Rendering/Quad.h"
#include "Engine/Text/TextStyle.h"

#include <string_view>
#include <vector>

namespace Engine {

/// A text set in a box whose centre is the origin.
struct TextLayout {
    /// Breaks lines at "\n", and at spaces when the style wraps. A side of the box that is 0 sets no limit.
    static TextLayout Of(std::string_view text, const TextStyle& style, Vec2 box);

    std::vector<Quad> Glyphs; ///< White, line by line and left to right.
    float FontSize = 0;       ///< After shrinking.
    Vec2 Size;
};

} // namespace Engine
