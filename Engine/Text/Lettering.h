#pragma once

#include "Engine/Data/Asset.h"
#include "Engine/Text/TextLayout.h"

#include <optional>
#include <string>

namespace Engine {

/// What labels on a canvas and in the scene share: UTF-8 text and its look. The text is centred vertically, and is
/// shaped and laid out only when it is drawn or measured after a change.
///
/// In data: text, fontSize (48), align (Left, Center, Right; Center), wrap (false), shrinkToFit (true),
/// outline (a fraction of the font size, up to 0.2; 0), outlineColor,
/// shadow (how far a copy of the outline drops, as a fraction of the font size; 0).
class Lettering {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    void SetFontSize(float size) { _fontSize = size; }

protected:
    template <class Label>
    static void DescribeLettering(Type<Label>& type)
    {
        type.Field("text", &Lettering::_text)
            .Field("fontSize", &Lettering::_fontSize)
            .Field("align", &Lettering::_align)
            .Field("wrap", &Lettering::_wrap)
            .Field("shrinkToFit", &Lettering::_shrinkToFit)
            .Field("outline", &Lettering::_outline)
            .Field("outlineColor", &Lettering::_outlineColor)
            .Field("shadow", &Lettering::_shadow);
    }

    const TextLayout& LayoutIn(Vec2 box) const;

    /// All shadows, then all outlines, then all faces, so that no letter's outline covers its neighbour.
    void AppendLettering(std::vector<Quad>& quads, Rect box, Color color) const;

private:
    struct CachedLayout {
        std::string Text;
        TextStyle Style;
        Vec2 Box;
        TextLayout Layout;
    };

    TextStyle Style() const;

    std::string _text;
    float _fontSize = 48;
    TextAlign _align = TextAlign::Center;
    bool _wrap = false;
    bool _shrinkToFit = true;
    float _outline = 0;
    Color _outlineColor = BLACK;
    float _shadow = 0;

    mutable std::optional<CachedLayout> _cached;
};

} // namespace Engine
