/*
 * Turns a spline into a ribbon of cross sections, built anew on each Submit. They run in path
 * order, from the back cap through the body to the front cap, and are then joined into quads for
 * the queue.
 */
#include "Engine/Splines/SplineDrawer.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/DrawQueue.h"
#include "Engine/Rendering/Ribbon.h"
#include "Engine/Splines/SmoothPath.h"

#include <glm/trigonometric.hpp>

namespace Engine {
namespace {

constexpr int SECTIONS_PER_SPAN = 16;
constexpr int SECTIONS_PER_CAP = 6;

const Registration<SplineDrawer> REGISTRATION;

/// Narrows the ribbon in a half circle beyond its end, `progress` being 1 at the front tip and -1 at the back one.
RibbonSection CapSection(RibbonSection end, float progress)
{
    // At progress 0 the section stays as it is. At 0.5 the angle is 45 degrees, so the centre
    // moves out by 0.71 of the half width and the edge shrinks to 0.71; at 1 the width is all but
    // gone.
    const float angle = glm::radians(90 * progress);
    end.Center += glm::cross(end.ToEdge, Axis::UP) * std::sin(angle);
    end.ToEdge *= std::cos(angle);
    return end;
}

} // namespace

void SplineDrawer::Describe(Type<SplineDrawer>& type)
{
    type.Field("spline", &SplineDrawer::_spline)
        .Field("material", &SplineDrawer::_material)
        .Field("width", &SplineDrawer::_width)
        .Field("lift", &SplineDrawer::_lift)
        .Property("end", &SplineDrawer::SetEnd)
        .Field("order", &SplineDrawer::_order);
}

void SplineDrawer::Submit(DrawQueue& queue) const
{
    // At an end of 0 the two caps alone would still draw a disc.
    if (!_spline || _spline->PointCount() < 2 || _end <= 0)
        return;

    const std::vector<Vec3> points = _spline->Points();
    const Color color = _material ? _material->GetColor() : WHITE;
    const auto sectionAt = [&](float place) {
        // Lies flat whatever the slope. Where the path stands still or runs straight up, the side
        // is zero and the ribbon has no width.
        const Vec3 side = UnitOrZero(glm::cross(Axis::UP, DirectionOnPath(points, place)));
        return RibbonSection{PointOnPath(points, place) + Axis::UP * _lift, side * _width / 2.0f, place, color};
    };

    // Five points and an end of 0.5 give place 2, so the body gets 32 sections, from 0 to 31/16.
    const float endPlace = _end * static_cast<float>(points.size() - 1);
    std::vector<RibbonSection> sections;
    // Stops short of progress 0, since the body begins with that very section.
    for (int i = -SECTIONS_PER_CAP; i < 0; ++i)
        sections.push_back(CapSection(sectionAt(0), static_cast<float>(i) / SECTIONS_PER_CAP));
    // The end itself is left out, as the front cap starts there with its full width.
    for (int i = 0; static_cast<float>(i) < endPlace * SECTIONS_PER_SPAN; ++i)
        sections.push_back(sectionAt(static_cast<float>(i) / SECTIONS_PER_SPAN));
    for (int i = 0; i <= SECTIONS_PER_CAP; ++i)
        sections.push_back(CapSection(sectionAt(endPlace), static_cast<float>(i) / SECTIONS_PER_CAP));

    queue.AddQuads(JoinRibbon(sections, _material ? _material->GetPicture() : nullptr), {_order});
}

} // namespace Engine
