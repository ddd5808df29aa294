#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Core/WorkTally.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/Preparation.h"
#include "Engine/Scene/World.h"
#include "Engine/Text/GlyphWorkshop.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/Unicode.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace Engine {
namespace {

constexpr int PAGE_SIDE = 1024;

// About what shaping a character, making a glyph's field and placing it take, on a desktop core, and what a field holds
// until it is placed.
constexpr double SHAPING_MICROSECONDS = 10;
constexpr double MAKING_MICROSECONDS = 270;
constexpr double PLACING_MICROSECONDS = 30;
constexpr std::size_t FIELD_BYTES = 6000;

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

/// None when the content lacks a font: the main thread then meets the fault where it lays a text out.
std::shared_ptr<GlyphWorkshop> OpenWorkshop()
{
    try {
        return std::make_shared<GlyphWorkshop>(Fonts::Files::OfContent(), World::Get<GlyphAtlas>().Placed());
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

/// The glyphs of every translation and of ASCII, so that no label makes a glyph's field in the frame that shows it.
/// The workers make the fields, and the main thread places them as it lays the texts out. A piece costs most for the
/// characters that no piece before it has.
std::vector<Preparation::Piece> PlanGlyphs()
{
    std::vector<std::string> texts = AsciiPieces();
    std::ranges::move(Localization::Translations(), std::back_inserter(texts));

    const std::shared_ptr<GlyphWorkshop> workshop = OpenWorkshop();
    std::set<char32_t> seen;
    std::vector<Preparation::Piece> pieces;
    for (std::string& text : texts) {
        const std::u32string characters = Unicode::Decode(text);
        std::size_t unseen = 0;
        for (const char32_t character : characters)
            unseen += seen.insert(character).second ? 1 : 0;
        const auto made = std::make_shared<GlyphWorkshop::Fields>();
        const auto make = [workshop, made, turn = pieces.size(), text] {
            *made = workshop->Make(turn, text);
            return made->size() * FIELD_BYTES;
        };
        const auto place = [made, text = std::move(text)] {
            for (auto& [glyph, field] : std::exchange(*made, {}))
                World::Get<GlyphAtlas>().Offer(glyph, std::move(field));
            TextLayout::Of(text, {}, {});
        };
        const double shaping = static_cast<double>(characters.size()) * SHAPING_MICROSECONDS;
        const double making = static_cast<double>(unseen) * MAKING_MICROSECONDS;
        const double placing = static_cast<double>(unseen) * PLACING_MICROSECONDS;
        // Without fonts of the workers' own, the main thread would make the fields as it lays the texts out. A text
        // may show new glyphs without new characters, joined ones, and it counts as making a field at least: its Work
        // waits for the texts before it, so the workers must take it up in order.
        pieces.push_back({.Work = workshop ? std::function<std::size_t()>(make) : nullptr,
                          .Finish = place,
                          .Cost = shaping + placing + (workshop ? 0 : making),
                          .WorkCost = workshop ? shaping + making : 0,
                          .Bytes = workshop ? std::max<std::size_t>(unseen, 1) * FIELD_BYTES : 0});
    }
    return pieces;
}

const Preparation::Share GLYPHS(Preparation::Stage::Glyphs, PlanGlyphs);

} // namespace

GlyphAtlas::Field GlyphAtlas::FieldOf(const Fonts::Raster& raster)
{
    if (raster.Coverage.Values.empty())
        return {};
    WorkTally::Add(WorkTally::Kind::Building);
    constexpr float RASTER_SIZE = Fonts::RASTER_SIZE;
    return {ToDistanceField(raster.Coverage, MARGIN / 2.0f),
            {Vec2(raster.Corner) / RASTER_SIZE, Vec2(raster.Corner + raster.Coverage.Size) / RASTER_SIZE}};
}

const GlyphAtlas::Cell& GlyphAtlas::CellOf(GlyphId glyph)
{
    const auto found = _cells.find(glyph);
    return found != _cells.end() ? found->second : _cells[glyph] = Add(glyph);
}

void GlyphAtlas::Offer(GlyphId glyph, Field field)
{
    if (!_cells.contains(glyph))
        _offered.emplace(glyph, std::move(field));
}

std::set<GlyphId> GlyphAtlas::Placed() const
{
    std::set<GlyphId> placed;
    for (const auto& [glyph, cell] : _cells)
        placed.insert(glyph);
    return placed;
}

GlyphAtlas::Cell GlyphAtlas::Add(GlyphId glyph)
{
    const auto offered = _offered.find(glyph);
    if (offered == _offered.end())
        return Place(FieldOf(World::Get<Fonts>().Rasterise(glyph, MARGIN)));
    const Cell cell = Place(offered->second);
    _offered.erase(offered);
    return cell;
}

GlyphAtlas::Cell GlyphAtlas::Place(const Field& field)
{
    const GreyPicture& distances = field.Distances;
    if (distances.Values.empty())
        return {};

    const Vec2Int corner = Reserve(distances.Size);
    _pages.back()->Write(corner, distances.Size, distances.Values);
    const Vec2 pageSize(PAGE_SIDE);
    return {_pages.back().get(), {Vec2(corner) / pageSize, Vec2(corner + distances.Size) / pageSize}, field.Box};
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
