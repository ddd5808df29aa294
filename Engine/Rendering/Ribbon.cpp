/*
 * Turns a run of cross-sections into quads, one for each neighbouring pair, so fewer than two
 * sections give none.
 */
#include "Engine/Rendering/Ribbon.h"

namespace Engine {

std::vector<Quad> JoinRibbon(std::span<const RibbonSection> sections, const Texture* picture)
{
    std::vector<Quad> quads;
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const RibbonSection& from = sections[i - 1];
        const RibbonSection& to = sections[i];
        // Whole repeats are taken off so that the quad starts within the picture: 2.75 to 3
        // becomes 0.75 to 1. An end past the next whole number is cut to 1.
        const float repeats = std::floor(from.Along);
        quads.push_back({.Corners = {from.Center - from.ToEdge, from.Center + from.ToEdge, to.Center + to.ToEdge,
                                     to.Center - to.ToEdge},
                         .Uv = {{0, from.Along - repeats}, {1, Clamp01(to.Along - repeats)}},
                         .Tint = Lerp(from.Tint, to.Tint, 0.5f),
                         .Picture = picture});
    }
    return quads;
}

} // namespace Engine
