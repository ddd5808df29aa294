#pragma once

#include "Engine/Text/DistanceField.h"

#include <array>
#include <compare>
#include <filesystem>
#include <memory>
#include <string_view>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

struct GlyphId {
    int Face = 0;
    unsigned Index = 0;

    auto operator<=>(const GlyphId&) const = default;
};

/// One line's glyphs from left to right. Lengths are in font sizes, from the left end of the baseline.
struct ShapedLine {
    struct Glyph {
        GlyphId Id;
        Vec2 Origin;
    };

    std::vector<Glyph> Glyphs;
    float Width = 0;
};

/// The world's typeface: "Fonts/Main", and "Fonts/Fallback" for the characters that it lacks. The World owns it, and
/// only its thread uses it; another thread opens the same files in a Fonts of its own.
class Fonts {
public:
    static constexpr int RASTER_SIZE = 128; ///< Pixels to the font size.

    struct Raster {
        GreyPicture Coverage; ///< Its sides are even. Empty for a space.
        Vec2Int Corner;       ///< The bottom left, from the glyph's origin.
    };

    struct Files {
        std::filesystem::path Main;
        std::filesystem::path Fallback;

        /// The current content's. Throws std::runtime_error when a font is missing.
        static Files OfContent();
    };

    /// The current content's. Throws std::runtime_error when a font is missing or unreadable.
    Fonts();
    /// Reads no content, so that any thread may open them. Throws std::runtime_error when a font is unreadable.
    explicit Fonts(const Files& files);

    /// Joins and kerns the characters, and puts them in display order.
    ShapedLine Shape(std::u32string_view line, bool isRightToLeft) const;

    /// With this many blank pixels, at least, on every side.
    Raster Rasterise(GlyphId glyph, int margin) const;

    /// In font sizes.
    float CapitalHeight() const { return _capitalHeight; }

private:
    template <class T>
    using Owned = std::unique_ptr<T, int (*)(T*)>;

    Owned<FT_FaceRec_> OpenFace(const std::filesystem::path& file) const;
    FT_FaceRec_* FaceFor(char32_t character) const;

    Owned<FT_LibraryRec_> _library;
    std::array<Owned<FT_FaceRec_>, 2> _faces;
    float _capitalHeight = 0;
};

} // namespace Engine
