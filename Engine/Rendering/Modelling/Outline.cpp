/*
 * Prepares closed outlines and cuts them into triangles by ear clipping. Tidy drops repeated
 * points and fixes the direction; Fill relies on both, because IsEar takes a left turn for an
 * outward corner.
 */
#include "Engine/Rendering/Modelling/Outline.h"

#include <numeric>
#include <stdexcept>

namespace Engine::Outlines {
namespace {

/// Positive when the way from a through b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether the corner b can be cut off what is left of the polygon without leaving it.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, std::span<const Vec2> points, std::span<const std::uint32_t> left)
{
    // Turn yields twice a triangle's area, so the tolerance grows with a squared length too.
    const float rounding = 1e-5f * glm::dot(c - a, c - a);
    const auto isInside = [&](std::uint32_t index) {
        const Vec2 p = points[index];
        return p != a && p != b && p != c && std::min({Turn(a, b, p), Turn(b, c, p), Turn(c, a, p)}) >= -rounding;
    };
    const float turn = Turn(a, b, c);
    // A nearly straight corner is cut at once, as its triangle covers next to nothing and would
    // otherwise block progress.
    return std::abs(turn) <= rounding || (turn > 0 && std::none_of(left.begin(), left.end(), isInside));
}

} // namespace

std::vector<Vec2> Tidy(std::vector<Vec2> points)
{
    const auto coincide = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (points.size() > 1 && coincide(points.front(), points.back()))
        points.pop_back();

    // Sums twice the signed area of a fan from the first point; a negative total means clockwise.
    float area = 0;
    for (std::size_t i = 2; i < points.size(); ++i)
        area += Turn(points[0], points[i - 1], points[i]);
    if (area < 0)
        std::reverse(points.begin(), points.end());
    return points;
}

std::vector<std::uint32_t> Fill(std::span<const Vec2> points)
{
    std::vector<std::uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);

    std::vector<std::uint32_t> triangles;
    std::size_t misses = 0;
    for (std::size_t i = 0; left.size() >= 3; i = (i + 1) % left.size()) {
        const std::uint32_t before = left[(i + left.size() - 1) % left.size()];
        const std::uint32_t after = left[(i + 1) % left.size()];
        if (IsEar(points[before], points[left[i]], points[after], points, left)) {
            // Listed backwards to run clockwise: the square 0, 1, 2, 3 gives (1, 0, 3) and (3, 2,
            // 1).
            triangles.insert(triangles.end(), {after, left[i], before});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            // Counts anew after each cut; more misses than corners left means a full round found
            // no ear.
            misses = 0;
        } else if (++misses > left.size()) {
            throw std::invalid_argument("expected an outline that does not cross itself, even inside its bevel");
        }
    }
    return triangles;
}

} // namespace Engine::Outlines
