#pragma once

#include "Engine/Rendering/Quad.h"

#include <span>
#include <vector>

namespace Engine {

/// A line across a ribbon.
struct RibbonSection {
    Vec3 Center;
    Vec3 ToEdge;     ///< From the centre to the right edge.
    float Along = 0; ///< Where it lies up the picture, which repeats at every whole number.
    Color Tint = WHITE;
};

/// A quad from each section to the next, with the picture's width across the ribbon.
std::vector<Quad> JoinRibbon(std::span<const RibbonSection> sections, const Texture* picture);

} // namespace Engine
