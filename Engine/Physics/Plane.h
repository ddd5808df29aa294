#pragma once

#include "Engine/Core/Math.h"

#include <box2d/b2_math.h>

#include <cmath>

/// Between the scene's space and the upright xy plane in which bodies move. Angles here are radians about z.
namespace Engine::Plane {

inline b2Vec2 ToBox2D(Vec2 vector)
{
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector)
{
    return {vector.x, vector.y};
}

inline Quat Turn(float angle)
{
    return {std::cos(angle / 2), 0, 0, std::sin(angle / 2)};
}

/// Read off whichever of the rotated x and y axes lies flatter in the plane.
inline float AngleOf(Quat rotation)
{
    const Vec3 right = rotation * Axis::RIGHT;
    const Vec3 up = rotation * Axis::UP;
    return std::abs(right.z) < std::abs(up.z) ? std::atan2(right.y, right.x) : std::atan2(-up.x, up.y);
}

} // namespace Engine::Plane
