/*
 * Packs rectangles into a square by keeping one height for each horizontal stretch. Reserve tries
 * the left ends of stretches as corners, asks FloorFrom how low the block can lie there, and has
 * Take raise the outline under the lowest fit. Gaps buried beneath a block stay lost until Clear.
 */
#include "Engine/Rendering/Gpu/Skyline.h"

#include <algorithm>

namespace Engine {

Skyline::Skyline(int side) : _side(side)
{
    Clear();
}

std::optional<Vec2Int> Skyline::Reserve(Vec2Int size)
{
    std::optional<Vec2Int> best;
    for (std::size_t first = 0; first < _outline.size() && _outline[first].X + size.x <= _side; ++first) {
        const Vec2Int corner(_outline[first].X, FloorFrom(first, size.x));
        // The strict comparison keeps the leftmost of equally low corners. With side 10, Top 4
        // over X 0 to 6 and Top 0 from there on, a 4 by 3 block goes to (6, 0) rather than (0, 4).
        if (corner.y + size.y <= _side && (!best || corner.y < best->y))
            best = corner;
    }
    if (best)
        Take(*best, size);
    return best;
}

void Skyline::Clear()
{
    _outline = {{.Width = _side}};
}

int Skyline::FloorFrom(std::size_t first, int width) const
{
    const int end = _outline[first].X + width;
    int floor = 0;
    for (std::size_t i = first; i < _outline.size() && _outline[i].X < end; ++i)
        floor = std::max(floor, _outline[i].Top);
    return floor;
}

void Skyline::Take(Vec2Int corner, Vec2Int size)
{
    const int end = corner.x + size.x;
    std::vector<Stretch> outline;
    for (const Stretch& stretch : _outline) {
        const int stretchEnd = stretch.X + stretch.Width;
        if (stretchEnd <= corner.x || stretch.X >= end) {
            outline.push_back(stretch);
            continue;
        }
        if (stretch.X < corner.x)
            outline.push_back({stretch.X, stretch.Top, corner.x - stretch.X});
        // Holds only for the stretch containing the block's left edge, so a block spanning several
        // stretches enters the outline once.
        if (stretch.X <= corner.x)
            outline.push_back({corner.x, corner.y + size.y, size.x});
        if (stretchEnd > end)
            outline.push_back({end, stretch.Top, stretchEnd - end});
    }

    // Neighbours of one height become one stretch, which keeps the outline short.
    _outline.clear();
    for (const Stretch& stretch : outline) {
        if (!_outline.empty() && _outline.back().Top == stretch.Top)
            _outline.back().Width += stretch.Width;
        else
            _outline.push_back(stretch);
    }
}

} // namespace Engine
