/*
 * Moves agents along a list of corners, once per frame. SetDestination asks the nearest
 * NavigationArea for the corners, and Walk uses them up from the front until the list is empty,
 * which is what standing still means here. Agents join the system's set when enabled and leave it
 * when disabled.
 */
#include "Engine/Navigation/NavigationAgent.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Type.h"
#include "Engine/Navigation/NavigationArea.h"
#include "Engine/Scene/ComponentSet.h"
#include "Engine/Scene/World.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace Engine {

class NavigationSystem final : public System, public ComponentSet<NavigationAgent> {
public:
    static constexpr Phase PHASE = Phase::Navigation;

    void Step() override
    {
        for (NavigationAgent* agent : Members())
            agent->Walk(Time::Delta());
    }
};

static const Registration<NavigationAgent> REGISTRATION;

void NavigationAgent::Describe(Type<NavigationAgent>& type)
{
    type.Field("speed", &NavigationAgent::_speed)
        .Field("turnSpeed", &NavigationAgent::_turnSpeed)
        .Field("stoppingDistance", &NavigationAgent::_stoppingDistance);
}

void NavigationAgent::SetDestination(Vec3 destination)
{
    _corners.clear();
    const Vec3 position = GetTransform().Position();
    // Already there: the old way is dropped and nothing is logged, unlike for an empty path below.
    if (glm::distance(position, destination) <= _stoppingDistance)
        return;

    if (const NavigationArea* area = NavigationArea::Nearest(position))
        _corners = area->FindPath(position, destination);
    if (_corners.empty())
        Log::Error("{} has no way to ({}, {}, {})", Owner().Name(), destination.x, destination.y, destination.z);
}

void NavigationAgent::OnLoad()
{
    if (_speed <= 0)
        throw std::invalid_argument("expected a speed above 0, or it would never arrive");
}

void NavigationAgent::OnEnable()
{
    World::Get<NavigationSystem>().Add(*this);
}

void NavigationAgent::OnDisable()
{
    World::Get<NavigationSystem>().Remove(*this);
    _corners.clear();
    _velocity = Vec3(0);
}

void NavigationAgent::Walk(float seconds)
{
    _velocity = Vec3(0);
    if (_corners.empty() || seconds <= 0)
        return;

    const Vec3 start = GetTransform().Position();
    Vec3 position = start;
    float stride = _speed * seconds;
    // One step may pass several corners, so that bends cost no speed. At speed 3.5 and 0.1 s the
    // stride is 0.35; a corner 0.2 away leaves 0.15 for the next leg.
    while (!_corners.empty() && glm::distance(position, _corners.front()) <= stride) {
        stride -= glm::distance(position, _corners.front());
        position = _corners.front();
        _corners.erase(_corners.begin());
    }
    // The corner left is farther than the stride, so the step cannot overshoot and the vector to
    // normalize is not zero.
    if (!_corners.empty())
        position += glm::normalize(_corners.front() - position) * stride;
    GetTransform().SetPosition(position);
    TurnTowards(position - start, seconds);

    // Measured on the transform, as the game does, so that the two never disagree by a rounding.
    if (_corners.size() == 1 && glm::distance(GetTransform().Position(), _corners.back()) <= _stoppingDistance)
        _corners.clear();
    // Stays zero in the frame of arrival, although the agent still moved in it.
    if (!_corners.empty())
        _velocity = (position - start) / seconds;
}

void NavigationAgent::TurnTowards(Vec3 direction, float seconds)
{
    // Without a level part there is no heading to turn to.
    if (direction.x == 0 && direction.z == 0)
        return;
    const auto headingOf = [](Vec3 way) { return glm::degrees(std::atan2(way.x, way.z)); };
    const float heading = headingOf(GetTransform().Forward());
    // std::clamp needs its low bound at or below the high one, hence abs. At 720 degrees a second,
    // 0.02 s allows 14.4 degrees.
    const float limit = std::abs(_turnSpeed) * seconds;
    GetTransform().SetEuler({0, heading + std::clamp(AngleBetween(heading, headingOf(direction)), -limit, limit), 0});
}

} // namespace Engine
