#pragma once

#include "Engine/UI/Graphic.h"

#include <string>

namespace Engine {

/// UTF-8 text in its rectangle, centred vertically, shaped and laid out when it is drawn.
///
/// In data: text, fontSize (48), align (Left, Center, Right; Center), wrap (false), shrinkToFit (true),
/// outline (a fraction of the font size; 0), outlineColor, shadow (how far a copy of the outline drops; 0).
class Label final : public Graphic {
public:
    static void Describe(Type<Label>& type);

    const std::string& Text() const;
    void SetText(std::string text);

    /// The width and height that the text takes, after wrapping and shrinking.
    Vec2 TextSize() const;
};

} // namespace Engine
