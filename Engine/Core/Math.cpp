#include "Engine/Core/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Engine {

namespace {

/// Degrees in [0, 360). Rounding noise just below zero reads as 0, not as nearly a full turn.
float ToTurnDegrees(float radians)
{
    const float degrees = glm::degrees(radians);
    return degrees < -1e-3f ? degrees + 360 : std::max(0.0f, degrees);
}

} // namespace

Vec3 UnitOrZero(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec3();
}

Quat Lerp(Quat from, Quat to, float t)
{
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::UP) * glm::angleAxis(radians.x, Axis::RIGHT) *
           glm::angleAxis(radians.z, Axis::FORWARD);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0];
    const Vec3 up = axes[1];
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = ToTurnDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, turns about y and z are the same turn; y gets all of it.
    if (level < 1e-4f)
        return {pitch, ToTurnDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToTurnDegrees(std::atan2(forward.x, forward.z)), ToTurnDegrees(std::atan2(right.y, up.y))};
}

float AngleBetween(float fromDegrees, float toDegrees)
{
    const float turn = std::remainder(toDegrees - fromDegrees, 360.0f);
    return turn <= -180 ? 180 : turn;
}

} // namespace Engine
