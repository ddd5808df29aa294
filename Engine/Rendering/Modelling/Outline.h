#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

/// Closed polygons in a plane, which do not cross themselves.
namespace Engine::Outlines {

/// The same polygon, running anticlockwise, with no point given twice in a row.
std::vector<Vec2> Tidy(std::vector<Vec2> points);

/// Clockwise triangles that fill a tidy polygon. Throws std::invalid_argument when there are none such.
std::vector<std::uint32_t> Fill(std::span<const Vec2> points);

} // namespace Engine::Outlines
