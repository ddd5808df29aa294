#pragma once

#include "Engine/Rendering/Picture.h"

#include <filesystem>

namespace Tests {

/// How far a new picture of the game strays from its reference, judged as a player would at a glance: the renderer's
/// own rounding, which differs a little from one processor to the next, passes; a surface that loses its shine, a
/// picture mapped the wrong way round or a panel left in sight does not. Both pictures are reduced in the same way.
class Likeness {
public:
    /// A colour channel must move by more than this, of 255, for a pixel to count as changed.
    static constexpr int FAINT = 8;
    static constexpr int CLEAR = 32;

    /// Throws std::invalid_argument when the sizes differ.
    Likeness(const Engine::Picture& reference, const Engine::Picture& seen);

    /// At most one pixel in so many may change faintly, and so many clearly. On the game's pictures at a third of 540
    /// by 960, the driver's rounding for other processors changed at most 26 pixels of 57,600 faintly and none
    /// clearly; a model that lost its gloss changed over 3,000 faintly, and a column of pixels along the edge of every
    /// panel, which nobody sees at a glance, 136.
    static constexpr int FAINT_ONE_IN = 250;
    static constexpr int CLEAR_PIXELS = 8;

    bool IsAlike() const;

    int FaintlyChanged() const { return _faintlyChanged; }
    int ClearlyChanged() const { return _clearlyChanged; }

    /// The smallest rectangle that holds every changed pixel, in pixels from the top left. Empty when none changed.
    Engine::Vec2Int ChangedFrom() const { return _from; }
    Engine::Vec2Int ChangedTo() const { return _to; }

    /// The reference in faded grey, with the faint changes in blue, the clear ones in red and a frame around them.
    Engine::Picture Difference() const;

private:
    Engine::Picture _reference;
    std::vector<int> _changes; ///< The largest change of a channel, pixel by pixel.
    int _faintlyChanged = 0;
    int _clearlyChanged = 0;
    Engine::Vec2Int _from{0};
    Engine::Vec2Int _to{-1};
};

/// Without the alpha channel, which the game's pictures do not use, so that a reference takes less room. Throws
/// std::runtime_error when it cannot.
void SaveOpaquePng(const Engine::Picture& picture, const std::filesystem::path& file);

/// Each pixel the average of a square of `factor` pixels on a side, which leaves out what is left over at the edges.
Engine::Picture Reduced(const Engine::Picture& picture, int factor);

} // namespace Tests
