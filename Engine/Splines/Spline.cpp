/*
 * Reads the path from the child transforms on every call and caches nothing, so that moving or
 * reordering children shows in the next reading.
 */
#include "Engine/Splines/Spline.h"

#include "Engine/Data/Type.h"
#include "Engine/Splines/SmoothPath.h"

namespace Engine {

static const Registration<Spline> REGISTRATION;

int Spline::PointCount() const
{
    return static_cast<int>(Nodes().size());
}

float Spline::PercentageAt(int point) const
{
    // Five points lie at 0, 0.25, 0.5, 0.75 and 1. A single point would divide by zero.
    return PointCount() < 2 ? 0 : Clamp01(static_cast<float>(point) / static_cast<float>(PointCount() - 1));
}

SceneObject* Spline::NodeAt(int point) const
{
    return Nodes().empty() ? nullptr : &Nodes()[std::clamp(point, 0, PointCount() - 1)]->Owner();
}

Vec3 Spline::PositionAt(float percentage) const
{
    // PointOnPath needs at least one point, so an empty path lies at the spline's own object.
    if (Nodes().empty())
        return GetTransform().Position();
    return PointOnPath(Points(), Clamp01(percentage) * static_cast<float>(PointCount() - 1));
}

std::vector<Vec3> Spline::Points() const
{
    std::vector<Vec3> points;
    for (const Transform* node : Nodes())
        points.push_back(node->Position());
    return points;
}

std::span<Transform* const> Spline::Nodes() const
{
    return GetTransform().Children();
}

} // namespace Engine
