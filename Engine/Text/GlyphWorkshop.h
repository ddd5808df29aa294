#pragma once

#include "Engine/Text/GlyphAtlas.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Makes the fields of the glyphs that texts show, on worker threads, for the atlas to place on the main thread: each
/// glyph once, by the first text that shows it. It shapes and rasterises with fonts of its own, since FreeType's faces
/// may not be used from two threads at once, and opens them at its first use. A load's plan owns it, and its pieces
/// share it.
class GlyphWorkshop {
public:
    using Fields = std::vector<std::pair<GlyphId, GlyphAtlas::Field>>;

    /// Makes none of the glyphs that are placed already.
    GlyphWorkshop(Fonts::Files files, std::set<GlyphId> placed);

    /// The fields of the glyphs that the text shows and no earlier one does. The texts are numbered from 0 in their
    /// order, and each waits for its turn, after every earlier text has claimed its glyphs, to claim its own; the
    /// fields are then made side by side. So a text makes the same glyphs whichever thread takes it and when. Every
    /// number is to be made once, from any thread, as the load's workers take every piece. Throws std::runtime_error
    /// when a font is unreadable, and the turn still passes on.
    Fields Make(std::size_t turn, std::string_view text);

private:
    /// With the lock held: the rasters of the text's glyphs that nobody has claimed yet.
    std::vector<std::pair<GlyphId, Fonts::Raster>> Claim(std::string_view text);

    std::mutex _mutex;
    std::condition_variable _turnPassed;
    std::size_t _turn = 0;
    Fonts::Files _files;
    std::optional<Fonts> _fonts;
    std::set<GlyphId> _claimed;
};

} // namespace Engine
