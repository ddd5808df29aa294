#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {

/// Level ground to walk on: a rectangle around the object's origin, less its obstacles. The mesh is built when a path
/// is first asked for, and shared by areas of the same shape.
///
/// In data: size [x, z], obstacles [{center: [x, z], size: [x, z]}], clearance (0.2; kept from edges and obstacles).
class NavigationArea final : public Component {
public:
    static void Describe(Type<NavigationArea>& type);

    /// The corners of the way between two world points, ending at `to`; empty when there is no way.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
};

} // namespace Engine
