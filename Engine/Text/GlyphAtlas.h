#pragma once

#include "Engine/Rendering/Texture.h"
#include "Engine/Text/Fonts.h"

#include <map>

namespace Engine {

/// The distance fields of the glyphs that the world has shown so far, which stay crisp at any size. The World owns it.
class GlyphAtlas {
public:
    /// How far, in font sizes, a field reaches beyond its glyph.
    static constexpr float SPREAD = 0.25f;

    struct Cell {
        const Texture* Page = nullptr; ///< Null for a space.
        Rect Uv;
        Rect Box; ///< In font sizes from the glyph's origin, the spread included.
    };

    /// Draws the glyph into a page the first time.
    const Cell& CellOf(GlyphId glyph);

    /// How many glyphs have been drawn so far.
    int Count() const { return static_cast<int>(_cells.size()); }

private:
    Cell Add(GlyphId glyph);

    /// The corner of a free block of the last page. Blocks stand side by side on shelves.
    Vec2Int Reserve(Vec2Int size);

    std::map<GlyphId, Cell> _cells;
    std::vector<AssetRef<Texture>> _pages;
    Vec2Int _cursor;
    int _shelfHeight = 0;
};

} // namespace Engine
