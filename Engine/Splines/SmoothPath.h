#pragma once

#include "Engine/Core/Math.h"

#include <span>

namespace Engine {

/// A point on the smooth path through one or more points. `place` counts them: 1.5 is halfway from the second to the
/// third, and is clamped to the path. A point that is given twice makes a corner.
Vec3 PointOnPath(std::span<const Vec3> points, float place);

/// Which way that path runs there; zero where it stands still.
Vec3 DirectionOnPath(std::span<const Vec3> points, float place);

} // namespace Engine
