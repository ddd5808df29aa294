/*
 * Shapes lines of text into positioned glyphs and draws single glyphs as coverage pictures, using
 * FreeType and Raqm. Shape picks a face for each character and records it in the GlyphId, from
 * which Rasterise finds the same face again. Both work unhinted at one raster size, and lengths
 * leave Shape as fractions of the font size.
 */
#include "Engine/Text/Fonts.h"

#include "Engine/Data/Content.h"

#include <freetype/ftoutln.h>
#include <raqm.h>

namespace Engine {
namespace {

/// FreeType measures in 64ths of a pixel.
float ToFontSizes(long length)
{
    // With 128 pixels to the font size, 8192 units make 1.0.
    return static_cast<float>(length) / (64 * Fonts::RASTER_SIZE);
}

/// The main font's strokes are much thinner than the fallback's, and would drown in an outline.
void Thicken(FT_Outline& outline)
{
    // Whole units: 8192 / 40 gives 204, about 3.2 pixels. Emboldening grows the outline up and to
    // the right, so moving it back by half, 102, keeps it centred.
    constexpr FT_Pos GAIN = 64 * Fonts::RASTER_SIZE / 40;
    FT_Outline_Embolden(&outline, GAIN);
    FT_Outline_Translate(&outline, -GAIN / 2, -GAIN / 2);
}

FT_Library StartFreeType()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("Cannot start FreeType");
    return library;
}

/// The font's file in the current content.
std::filesystem::path FontFile(std::string_view path)
{
    std::optional<std::filesystem::path> file = Content::Current().FindFile(path, ".ttf");
    if (!file)
        throw std::runtime_error("Cannot read the font " + std::string(path));
    return std::move(*file);
}

} // namespace

Fonts::Files Fonts::Files::OfContent()
{
    return {FontFile("Fonts/Main"), FontFile("Fonts/Fallback")};
}

Fonts::Fonts() : Fonts(Files::OfContent()) {}

// The library is declared before the faces, so it is opened before them and released after them,
// as FreeType requires.
Fonts::Fonts(const Files& files)
    : _library(StartFreeType(), FT_Done_FreeType), _faces{OpenFace(files.Main), OpenFace(files.Fallback)}
{
    FT_Load_Char(_faces[0].get(), 'H', FT_LOAD_NO_HINTING);
    // An H stands on the baseline, so the height of its top is that of a capital: 5760 units give
    // about 0.7.
    _capitalHeight = ToFontSizes(_faces[0]->glyph->metrics.horiBearingY);
}

ShapedLine Fonts::Shape(std::u32string_view line, bool isRightToLeft) const
{
    if (line.empty())
        return {};

    const std::vector<std::uint32_t> characters(line.begin(), line.end());
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), isRightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    for (std::size_t i = 0; i < line.size(); ++i)
        raqm_set_freetype_face_range(shaper.get(), FaceFor(line[i]), i, 1);
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    if (!raqm_layout(shaper.get()))
        return {};

    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);

    ShapedLine shaped;
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        const GlyphId id{glyph.ftface == _faces[0].get() ? 0 : 1, glyph.index};
        // The width so far is the pen's position. An offset shifts only its own glyph, while the
        // advance moves those that follow.
        shaped.Glyphs.push_back({id, {shaped.Width + ToFontSizes(glyph.x_offset), ToFontSizes(glyph.y_offset)}});
        shaped.Width += ToFontSizes(glyph.x_advance);
    }
    return shaped;
}

Fonts::Raster Fonts::Rasterise(GlyphId glyph, int margin) const
{
    FT_Face face = _faces[glyph.Face].get();
    if (FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // Must come between loading and rendering. The advances from Shape don't include the added
    // thickness.
    if (glyph.Face == 0)
        Thicken(face->glyph->outline);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const Vec2Int ink(bitmap.width, bitmap.rows);
    if (ink.x == 0 || ink.y == 0)
        return {};

    // Odd sides gain a pixel, at the right or top: ink of 37 by 50 with a margin of 32 gives 102
    // by 114.
    const Vec2Int size = ink + ink % 2 + 2 * margin;
    Raster raster{{size, std::vector<std::uint8_t>(size.x * size.y)},
                  Vec2Int(face->glyph->bitmap_left, face->glyph->bitmap_top - ink.y) - margin};
    for (int y = 0; y < ink.y; ++y) {
        // FreeType's rows run from the top here and the picture's from the bottom, so they are
        // flipped. The pitch may exceed the width.
        const std::uint8_t* row = bitmap.buffer + (ink.y - 1 - y) * bitmap.pitch;
        std::copy_n(row, ink.x, &raster.Coverage.Values[(y + margin) * size.x + margin]);
    }
    return raster;
}

Fonts::Owned<FT_FaceRec_> Fonts::OpenFace(const std::filesystem::path& file) const
{
    FT_Face face = nullptr;
    if (FT_New_Face(_library.get(), file.c_str(), 0, &face) != 0)
        throw std::runtime_error("Cannot read the font " + file.string());

    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(face, 0, RASTER_SIZE);
    return {face, FT_Done_Face};
}

FT_FaceRec_* Fonts::FaceFor(char32_t character) const
{
    // Index 0 means that the face lacks the character. One that both lack goes to the fallback,
    // which shows its missing glyph.
    const bool isInMain = FT_Get_Char_Index(_faces[0].get(), character) != 0;
    return _faces[isInMain ? 0 : 1].get();
}

} // namespace Engine
