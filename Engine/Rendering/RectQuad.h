#pragma once

#include "Engine/Rendering/Quad.h"

namespace Engine {

/// In the xy plane, in a Quad's order.
inline std::array<Vec3, 4> CornersOf(Rect area)
{
    return {Vec3(area.Min, 0), Vec3(area.Max.x, area.Min.y, 0), Vec3(area.Max, 0), Vec3(area.Min.x, area.Max.y, 0)};
}

/// Takes a quad from the xy plane of a local space into the world.
inline void Place(Quad& quad, const Mat4& placement)
{
    for (Vec3& corner : quad.Corners)
        corner = placement[0] * corner.x + placement[1] * corner.y + placement[3];
}

} // namespace Engine
