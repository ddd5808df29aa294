#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Core/WorkTally.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/Preparation.h"
#include "Engine/Scene/World.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/Unicode.h"

#include <set>
#include <utility>

namespace Engine {
namespace {

constexpr int PAGE_SIDE = 1024;

// About what shaping a character and drawing a glyph's field take, on a desktop core.
constexpr double SHAPING_MICROSECONDS = 10;
constexpr double GLYPH_MICROSECONDS = 500;

/// The printable ASCII characters, which numbers and the labels' own texts are made of, a few at a time.
std::vector<std::string> AsciiPieces()
{
    constexpr int CHARACTERS_A_PIECE = 12;
    std::vector<std::string> pieces;
    for (char character = ' '; character <= '~'; ++character) {
        if ((character - ' ') % CHARACTERS_A_PIECE == 0)
            pieces.emplace_back();
        pieces.back() += character;
    }
    return pieces;
}

/// The glyphs of every translation and of ASCII, so that no label draws a glyph's field in the frame that shows it.
/// A piece costs most for the characters that no piece before it has.
std::vector<Preparation::Piece> PlanGlyphs()
{
    std::vector<std::string> texts = AsciiPieces();
    std::ranges::move(Localization::Translations(), std::back_inserter(texts));

    std::set<char32_t> seen;
    std::vector<Preparation::Piece> pieces;
    for (std::string& text : texts) {
        const std::u32string characters = Unicode::Decode(text);
        std::size_t unseen = 0;
        for (const char32_t character : characters)
            unseen += seen.insert(character).second ? 1 : 0;
        const double cost = static_cast<double>(characters.size()) * SHAPING_MICROSECONDS +
                            static_cast<double>(unseen) * GLYPH_MICROSECONDS;
        pieces.push_back({.Finish = [text = std::move(text)] { TextLayout::Of(text, {}, {}); }, .Cost = cost});
    }
    return pieces;
}

const Preparation::Share GLYPHS(Preparation::Stage::Glyphs, PlanGlyphs);

} // namespace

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

    WorkTally::Add(WorkTally::Kind::Building);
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
