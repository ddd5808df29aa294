#pragma once

namespace Engine {

enum class TextAlign { Left, Center, Right };

/// What decides where a text's glyphs go.
struct TextStyle {
    float FontSize = 48;
    TextAlign Align = TextAlign::Center;
    bool Wraps = false;
    bool ShrinksToFit = true;
    float Outline = 0; ///< A fraction of the font size.

    bool operator==(const TextStyle&) const = default;
};

} // namespace Engine
