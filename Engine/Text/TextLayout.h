#pragma once

#include "Engine/Rendering/Quad.h"
#include "Engine/Text/Fonts.h"
#include "Engine/Text/TextStyle.h"

#include <string_view>
#include <vector>

namespace Engine {

/// A text set in a box whose centre is the origin.
struct TextLayout {
    /// Breaks lines at "\n", and at spaces when the style wraps. A side of the box that is 0 sets no limit.
    static TextLayout Of(std::string_view text, const TextStyle& style, Vec2 box);

    /// The glyphs of the text on lines that do not wrap, in the order in which its layout meets them, shaped with the
    /// fonts given: any thread's own.
    static std::vector<GlyphId> GlyphsOf(std::string_view text, const Fonts& fonts);

    std::vector<Quad> Glyphs; ///< White, line by line and left to right.
    float FontSize = 0;       ///< After shrinking.
    Vec2 Size;
};

} // namespace Engine
