#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <span>
#include <vector>

namespace Engine {

/// A smooth path through control points. A percentage runs from 0 at the first point to 1 at the last, evenly from
/// point to point. A point or percentage outside the path is clamped to it.
/// The control points are its object's children, in order.
class Spline final : public Component {
public:
    int PointCount() const;
    float PercentageAt(int point) const;

    /// The object at a control point; null for a path without points.
    SceneObject* NodeAt(int point) const;

    /// In world space.
    Vec3 PositionAt(float percentage) const;

    /// The control points in world space, for walking the whole path with PointOnPath.
    std::vector<Vec3> Points() const;

private:
    std::span<Transform* const> Nodes() const;
};

} // namespace Engine
