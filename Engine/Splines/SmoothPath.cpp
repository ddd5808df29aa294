#include "Engine/Splines/SmoothPath.h"

namespace Engine {
namespace {

/// The cubic between two neighbouring points, and how far along it a place lies.
struct Span {
    Vec3 Start;
    Vec3 Linear;
    Vec3 Square;
    Vec3 Cube;
    float T = 0;
};

Span SpanAt(std::span<const Vec3> points, float place)
{
    const int last = static_cast<int>(points.size()) - 1;
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    const auto heading = [&](int index) {
        return UnitOrZero(UnitOrZero(point(index + 1) - point(index)) + UnitOrZero(point(index) - point(index - 1)));
    };

    const int index = std::clamp(static_cast<int>(place), 0, std::max(last - 1, 0));
    const Vec3 chord = point(index + 1) - point(index);

    // Tangents as long as the chord keep a short span from looping when its neighbours are long.
    const Vec3 leaving = heading(index) * glm::length(chord);
    const Vec3 arriving = heading(index + 1) * glm::length(chord);
    return {point(index), leaving, 3.0f * chord - 2.0f * leaving - arriving, leaving + arriving - 2.0f * chord,
            Clamp01(place - static_cast<float>(index))};
}

} // namespace

Vec3 PointOnPath(std::span<const Vec3> points, float place)
{
    const auto [start, linear, square, cube, t] = SpanAt(points, place);
    return start + t * (linear + t * (square + t * cube));
}

Vec3 DirectionOnPath(std::span<const Vec3> points, float place)
{
    const auto [start, linear, square, cube, t] = SpanAt(points, place);
    return UnitOrZero(linear + t * (2.0f * square + 3 * t * cube));
}

} // namespace Engine
