#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// One byte a pixel, rows from the bottom.
struct GreyPicture {
    Vec2Int Size;
    std::vector<std::uint8_t> Values;
};

/// Turns a shape's coverage, with even sides and a blank border, into its signed distances at half the resolution: 128
/// on the outline, falling to 0 at `spread` of the result's pixels outside it. Takes time in proportion to the area.
GreyPicture ToDistanceField(const GreyPicture& coverage, float spread);

} // namespace Engine
