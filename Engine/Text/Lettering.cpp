#include "Engine/Text/Lettering.h"

#include "Engine/Text/GlyphAtlas.h"

namespace Engine {
namespace {

// In font sizes. Together they stay within the atlas's spread, with room left for smoothing.
constexpr float EMBOLDENING = 0.016f;
constexpr float WIDEST_OUTLINE = 0.2f;

/// Adds the glyphs once more, each grown by a fraction of the font size.
void AppendLayer(std::vector<Quad>& quads, const TextLayout& layout, Vec2 offset, float growth, Color color)
{
    for (Quad glyph : layout.Glyphs) {
        for (Vec3& corner : glyph.Corners)
            corner += Vec3(offset, 0);
        glyph.Edge = 0.5f - 0.5f * (EMBOLDENING + growth) / GlyphAtlas::SPREAD;
        glyph.Tint = color;
        quads.push_back(glyph);
    }
}

} // namespace

const TextLayout& Lettering::LayoutIn(Vec2 box) const
{
    const TextStyle style = Style();
    if (!_cached || _cached->Box != box || _cached->Style != style || _cached->Text != _text)
        _cached = CachedLayout{_text, style, box, TextLayout::Of(_text, style, box)};
    return _cached->Layout;
}

void Lettering::AppendLettering(std::vector<Quad>& quads, Rect box, Color color) const
{
    const TextLayout& layout = LayoutIn(box.Size());
    const float outline = Style().Outline;
    const Color outlineColor = _outlineColor.WithAlpha(_outlineColor.A * color.A);

    if (_shadow != 0)
        AppendLayer(quads, layout, box.Center() - Vec2(0, _shadow * layout.FontSize), outline, outlineColor);
    if (outline > 0)
        AppendLayer(quads, layout, box.Center(), outline, outlineColor);
    AppendLayer(quads, layout, box.Center(), 0, color);
}

TextStyle Lettering::Style() const
{
    return {_fontSize, _align, _wrap, _shrinkToFit, std::clamp(_outline, 0.0f, WIDEST_OUTLINE)};
}

} // namespace Engine
