/*
 * Turns UTF-8 text into quads around the origin: it is decoded, split into paragraphs, broken into
 * shaped lines and, if the style asks, shrunk to fit the box. Until the loop in Of multiplies by
 * the final size, lengths are in font sizes, so lines shaped once serve any size they are drawn
 * at. GlyphsOf stops after shaping and uses only the fonts it is given, not the World's.
 */
#include "Engine/Text/TextLayout.h"

#include "Engine/Scene/World.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/Unicode.h"

#include <limits>

namespace Engine {
namespace {

constexpr float LINE_PITCH = 1.25f; ///< Font sizes from one baseline to the next.
constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();

using Lines = std::vector<ShapedLine>;

// Always gives at least one piece, even for an empty text, and keeps empty pieces: "a\n" gives "a"
// and "". The pieces are views into the text and must not outlive it.
std::vector<std::u32string_view> Split(std::u32string_view text, char32_t separator)
{
    std::vector<std::u32string_view> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

/// Fills each line with the words that fit. Lines are broken in reading order, and only then put in display order.
void AddWrapped(Lines& lines, std::u32string_view paragraph, float width, const Fonts& fonts)
{
    const bool isRightToLeft = Unicode::IsRightToLeft(paragraph);

    lines.push_back(fonts.Shape(paragraph, isRightToLeft));
    if (lines.back().Width <= width)
        return;

    // The whole paragraph was too wide, so its line is now overwritten word by word. Each attempt
    // reshapes from the line's start, since shaping can depend on neighbouring characters.
    const char32_t* lineStart = paragraph.data();
    for (const std::u32string_view word : Split(paragraph, U' ')) {
        ShapedLine longer = fonts.Shape({lineStart, word.data() + word.size()}, isRightToLeft);
        // A line's first word is taken even when it is too wide, so words are never broken.
        if (longer.Width <= width || word.data() == lineStart) {
            lines.back() = std::move(longer);
        } else if (!word.empty()) {
            lineStart = word.data();
            lines.push_back(fonts.Shape(word, isRightToLeft));
        }
    }
}

/// A text broken into lines for one font size.
struct Setting {
    Setting(std::u32string_view text, const TextStyle& style, float fontSize, float width,
            const Fonts& fonts = World::Get<Fonts>())
    {
        // With a width of 480, a font size of 48 and an outline of 0.1, a line may be 10 - 0.2 =
        // 9.8 font sizes wide.
        const float lineWidth = style.Wraps ? width / fontSize - 2 * style.Outline : NO_LIMIT;
        for (const std::u32string_view paragraph : Split(text, U'\n'))
            AddWrapped(Shaped, paragraph, lineWidth, fonts);

        // Split guarantees at least one line, so there is always a maximum to read. Three lines
        // are 1 + 2 * 1.25 = 3.5 high.
        const float widest = std::ranges::max_element(Shaped, {}, &ShapedLine::Width)->Width;
        Extent = {widest + 2 * style.Outline, 1 + LINE_PITCH * static_cast<float>(Shaped.size() - 1)};
    }

    // An extent of 10 by 2.25 in a box of 480 by 96 gives min(48, 42.7). An infinite limit drops
    // out of the minimum.
    float LargestSizeWithin(Vec2 limit) const { return std::min(limit.x / Extent.x, limit.y / Extent.y); }

    Lines Shaped;
    Vec2 Extent; ///< In font sizes.
};

/// Smaller lettering wraps into fewer lines, so sizes are tried downwards until one holds its own lines.
Setting ShrinkWrapped(std::u32string_view text, const TextStyle& style, Vec2 limit)
{
    constexpr float STEP = 0.93f;
    constexpr float SMALLEST_SHARE = 0.25f;

    Setting best(text, style, style.FontSize, limit.x);
    // Stops once the best setting can already be drawn at least as large as the next size to try.
    // The smallest share bounds only this search; the size that Of derives may be lower.
    for (float size = style.FontSize * STEP;
         size > std::max(best.LargestSizeWithin(limit), style.FontSize * SMALLEST_SHARE); size *= STEP) {
        Setting smaller(text, style, size, limit.x);
        if (smaller.LargestSizeWithin(limit) > best.LargestSizeWithin(limit))
            best = std::move(smaller);
    }
    return best;
}

/// In font sizes, like the widths.
float LineStart(const TextStyle& style, float lineWidth, float boxWidth)
{
    if (style.Align == TextAlign::Center)
        return -lineWidth / 2;
    const float side = boxWidth / 2 - style.Outline;
    return style.Align == TextAlign::Left ? -side : side - lineWidth;
}

} // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 box)
{
    if (text.empty() || style.FontSize <= 0)
        return {};

    const std::u32string characters = Unicode::Decode(text);
    const Vec2 limit(box.x > 0 ? box.x : NO_LIMIT, box.y > 0 ? box.y : NO_LIMIT);
    // Without wrapping the line breaks do not depend on the size, so a single setting is enough
    // even when shrinking.
    const Setting setting = style.Wraps && style.ShrinksToFit ? ShrinkWrapped(characters, style, limit)
                                                              : Setting(characters, style, style.FontSize, limit.x);
    const float size = style.ShrinksToFit ? std::min(style.FontSize, setting.LargestSizeWithin(limit)) : style.FontSize;

    // The eye centres a line by its capitals and digits, not by the room kept for accents and descenders.
    float baseline = (setting.Extent.y - 1 - World::Get<Fonts>().CapitalHeight()) / 2;

    TextLayout layout{{}, size, setting.Extent * size};
    for (const ShapedLine& line : setting.Shaped) {
        const Vec2 start(LineStart(style, line.Width, box.x / size), baseline);
        for (const ShapedLine::Glyph& glyph : line.Glyphs) {
            const GlyphAtlas::Cell& cell = World::Get<GlyphAtlas>().CellOf(glyph.Id);
            const Vec2 origin = start + glyph.Origin;
            const Rect area{(origin + cell.Box.Min) * size, (origin + cell.Box.Max) * size};
            // A glyph whose cell has no page adds no quad, so there may be fewer quads than shaped
            // glyphs.
            if (cell.Page)
                layout.Glyphs.push_back({.Corners = CornersOf(area), .Uv = cell.Uv, .Picture = cell.Page});
        }
        // With capitals 0.7 high, two lines have baselines at 0.275 and -0.975, so the capitals
        // span 0.975 to -0.975.
        baseline -= LINE_PITCH;
    }
    return layout;
}

std::vector<GlyphId> TextLayout::GlyphsOf(std::string_view text, const Fonts& fonts)
{
    std::vector<GlyphId> glyphs;
    if (text.empty())
        return glyphs;
    const TextStyle style;
    for (const ShapedLine& line : Setting(Unicode::Decode(text), style, style.FontSize, NO_LIMIT, fonts).Shaped) {
        for (const ShapedLine::Glyph& glyph : line.Glyphs)
            glyphs.push_back(glyph.Id);
    }
    return glyphs;
}

} // namespace Engine
