#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {

/// A rectangle of ground that nobody walks over, in its area's local x and z.
struct Obstacle {
    static void Describe(Type<Obstacle>& type);

    Vec2 Center;
    Vec2 Size;

    bool operator==(const Obstacle&) const = default;
};

/// Level ground to walk on: a rectangle around the object's origin, less its obstacles. The mesh is built when a path
/// is first asked for, and shared by areas of the same shape.
///
/// In data: size [x, z], obstacles [{center: [x, z], size: [x, z]}], clearance (0.2; kept from edges and obstacles).
class NavigationArea final : public Component {
public:
    static void Describe(Type<NavigationArea>& type);

    /// The running area that a world point lies over, or else the closest; of equals the newest. Null without any.
    static const NavigationArea* Nearest(Vec3 point);

    /// The corners of the way between two world points, after `from` and ending at `to`; empty when there is no way.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// A world point in local x and z.
    Vec2 OnGround(Vec3 point) const;

    Vec2 _size{10, 10};
    std::vector<Obstacle> _obstacles;
    float _clearance = 0.2f;
};

} // namespace Engine
