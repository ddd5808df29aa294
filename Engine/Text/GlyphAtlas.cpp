#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Scene/World.h"

#include <utility>

namespace Engine {

static constexpr int PAGE_SIDE = 1024;

const GlyphAtlas::Cell& GlyphAtlas::CellOf(GlyphId glyph)
{
    const auto found = _cells.find(glyph);
    return found != _cells.end() ? found->second : _cells[glyph] = Add(glyph);
}

GlyphAtlas::Cell GlyphAtlas::Add(GlyphId glyph)
{
    constexpr float RASTER_SIZE = Fonts::RASTER_SIZE;
    constexpr float MARGIN = SPREAD * RASTER_SIZE;

    const Fonts::Raster raster = World::Get<Fonts>().Rasterise(glyph, static_cast<int>(MARGIN));
    if (raster.Coverage.Values.empty())
        return {};

    const GreyPicture field = ToDistanceField(raster.Coverage, MARGIN / 2);
    const Vec2Int corner = Reserve(field.Size);
    _pages.back()->Write(corner, field.Size, field.Values);

    const Vec2 pageSize(PAGE_SIDE);
    return {_pages.back().get(),
            {Vec2(corner) / pageSize, Vec2(corner + field.Size) / pageSize},
            {Vec2(raster.Corner) / RASTER_SIZE, Vec2(raster.Corner + raster.Coverage.Size) / RASTER_SIZE}};
}

Vec2Int GlyphAtlas::Reserve(Vec2Int size)
{
    if (_cursor.x + size.x > PAGE_SIDE)
        _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};

    if (_pages.empty() || _cursor.y + size.y > PAGE_SIDE) {
        _pages.push_back(Texture::CreateDistanceField(Vec2Int(PAGE_SIDE)));
        _cursor = {};
        _shelfHeight = 0;
    }

    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_cursor, _cursor + Vec2Int(size.x, 0));
}

} // namespace Engine
