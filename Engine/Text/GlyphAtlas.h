#pragma once

#include "Engine/Rendering/Texture.h"
#include "Engine/Text/Fonts.h"

#include <map>
#include <set>

namespace Engine {

/// The distance fields of the glyphs that the world has shown so far, which stay crisp at any size. The World owns it.
class GlyphAtlas {
public:
    /// How far, in font sizes, a field reaches beyond its glyph.
    static constexpr float SPREAD = 0.25f;
    /// The blank pixels around a glyph's raster, which its field's spread reaches into.
    static constexpr int MARGIN = static_cast<int>(SPREAD * Fonts::RASTER_SIZE);

    struct Cell {
        const Texture* Page = nullptr; ///< Null for a space.
        Rect Uv;
        Rect Box; ///< In font sizes from the glyph's origin, the spread included.
    };

    /// A glyph's field, made on any thread, before it is placed in a page.
    struct Field {
        GreyPicture Distances; ///< Empty for a space.
        Rect Box;
    };

    /// From a raster with MARGIN blank pixels around it. Takes most of the time that a glyph costs, and needs no fonts.
    static Field FieldOf(const Fonts::Raster& raster);

    /// Places the field in a page the first time, from what was offered or else drawn now.
    const Cell& CellOf(GlyphId glyph);

    /// Keeps a field made ahead, for the first time that the glyph is asked for, unless it is placed already.
    void Offer(GlyphId glyph, Field field);

    /// The glyphs placed so far.
    std::set<GlyphId> Placed() const;

    /// How many glyphs have been placed so far.
    int Count() const { return static_cast<int>(_cells.size()); }

private:
    Cell Add(GlyphId glyph);
    Cell Place(const Field& field);

    /// The corner of a free block of the last page. Blocks stand side by side on shelves.
    Vec2Int Reserve(Vec2Int size);

    std::map<GlyphId, Cell> _cells;
    std::map<GlyphId, Field> _offered;
    std::vector<AssetRef<Texture>> _pages;
    Vec2Int _cursor;
    int _shelfHeight = 0;
};

} // namespace Engine
