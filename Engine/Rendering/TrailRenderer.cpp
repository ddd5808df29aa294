/*
 * Records where the transform has been and draws the path as a ribbon turned to the camera.
 * LateUpdate adds footprints at the back and drops expired ones, Submit makes them into sections
 * for JoinRibbon, and OnDisable clears them, so that a trail enabled again does not stretch from
 * its old place.
 */
#include "Engine/Rendering/TrailRenderer.h"

#include "Engine/Core/Time.h"
#include "Engine/Data/Type.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawQueue.h"
#include "Engine/Rendering/Ribbon.h"

namespace Engine {

static const Registration<TrailRenderer> REGISTRATION;

void TrailRenderer::Describe(Type<TrailRenderer>& type)
{
    type.Field("time", &TrailRenderer::_time)
        .Field("width", &TrailRenderer::_width)
        .Field("startColor", &TrailRenderer::_startColor)
        .Field("endColor", &TrailRenderer::_endColor)
        .Field("sprite", &TrailRenderer::_sprite)
        .Field("order", &TrailRenderer::_order)
        .Field("onTop", &TrailRenderer::_isOnTop);
}

void TrailRenderer::Submit(DrawQueue& queue) const
{
    // Two footprints are also the least for which the division by last is not by zero.
    if (!queue.View() || _footprints.size() < 2)
        return;

    const Vec3 eye = queue.View()->GetTransform().Position();
    const std::size_t last = _footprints.size() - 1;
    std::vector<RibbonSection> sections;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 position = _footprints[i].Position;
        // Runs between the neighbours on both sides, or from the end itself where one is missing:
        // of four footprints, the second uses 0 to 2 and the last 2 to 3.
        const Vec3 heading = _footprints[std::min(i + 1, last)].Position - _footprints[i == 0 ? 0 : i - 1].Position;
        const float along = static_cast<float>(i) / static_cast<float>(last);
        const float freshness = Clamp01(1 - static_cast<float>(Time::Now() - _footprints[i].Time) / _time);
        // At right angles to the path and the line of sight. Where these are parallel it is zero,
        // and the ribbon narrows to a point.
        const Vec3 side = UnitOrZero(glm::cross(heading, position - eye));
        // Width grows towards the newest footprint and shrinks with age: halfway along and half
        // expired leaves a quarter.
        sections.push_back(
            {position, side * (_width / 2 * along * freshness), along, Lerp(_endColor, _startColor, along)});
    }
    queue.AddQuads(JoinRibbon(sections, _sprite.get()), {_order, _isOnTop});
}

void TrailRenderer::LateUpdate()
{
    const Vec3 position = GetTransform().Position();
    // A transform at rest adds nothing, so its trail runs out as the footprints expire.
    if (_footprints.empty() || _footprints.back().Position != position)
        _footprints.push_back({position, Time::Now()});
    std::erase_if(_footprints, [&](const Footprint& footprint) { return Time::Now() - footprint.Time >= _time; });
}

void TrailRenderer::OnDisable()
{
    Drawable::OnDisable();
    _footprints.clear();
}

} // namespace Engine
