#include "Engine/Text/GlyphWorkshop.h"

#include "Engine/Text/TextLayout.h"

namespace Engine {

GlyphWorkshop::GlyphWorkshop(Fonts::Files files, std::set<GlyphId> placed)
    : _files(std::move(files)), _claimed(std::move(placed))
{
}

GlyphWorkshop::Fields GlyphWorkshop::Make(std::size_t turn, std::string_view text)
{
    std::vector<std::pair<GlyphId, Fonts::Raster>> rasters;
    {
        std::unique_lock lock(_mutex);
        _turnPassed.wait(lock, [&] { return _turn == turn; });
        const auto passTurn = [this] {
            ++_turn;
            _turnPassed.notify_all();
        };
        try {
            rasters = Claim(text);
        } catch (...) {
            passTurn();
            throw;
        }
        passTurn();
    }

    // The maths types' constructors may throw, as far as the compiler knows, so a growing list would copy each field
    // and raster it holds rather than move it.
    Fields fields;
    fields.reserve(rasters.size());
    for (const auto& [glyph, raster] : rasters)
        fields.emplace_back(glyph, GlyphAtlas::FieldOf(raster));
    return fields;
}

std::vector<std::pair<GlyphId, Fonts::Raster>> GlyphWorkshop::Claim(std::string_view text)
{
    if (!_fonts)
        _fonts.emplace(_files);
    const std::vector<GlyphId> glyphs = TextLayout::GlyphsOf(text, *_fonts);
    std::vector<std::pair<GlyphId, Fonts::Raster>> rasters;
    rasters.reserve(glyphs.size());
    for (const GlyphId glyph : glyphs) {
        if (_claimed.insert(glyph).second)
            rasters.emplace_back(glyph, _fonts->Rasterise(glyph, GlyphAtlas::MARGIN));
    }
    return rasters;
}

} // namespace Engine
