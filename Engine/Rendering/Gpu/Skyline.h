#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <vector>

namespace Engine {

/// Finds room for blocks in a square, each laid where its top ends lowest, so that pictures of many heights share a
/// page with little waste. It remembers only the outline of what is taken. The Atlas keeps one for each page.
class Skyline {
public:
    explicit Skyline(int side);

    /// The bottom-left corner of a free block of this size, which is then taken. None when there is no room.
    std::optional<Vec2Int> Reserve(Vec2Int size);

    /// Makes the whole square free.
    void Clear();

private:
    /// A stretch of the outline: from X, Width wide, everything below Top is taken.
    struct Stretch {
        int X = 0;
        int Top = 0;
        int Width = 0;
    };

    /// The lowest that a block of this width can lie from the start of a stretch.
    int FloorFrom(std::size_t first, int width) const;
    void Take(Vec2Int corner, Vec2Int size);

    int _side;
    std::vector<Stretch> _outline; ///< From left to right, covering the whole width.
};

} // namespace Engine
