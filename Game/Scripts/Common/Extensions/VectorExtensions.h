#pragma once

#include "Engine/Core/Math.h"

#include <array>

// Between grid cells and the ground plane.
namespace Game::Scripts::Common::Extensions {

inline namespace Vector2IntExtensions {

inline std::array<float, 3> ToVector3XZ(Engine::Vec2Int cell)
{
    return {static_cast<float>(cell.x), 0, static_cast<float>(cell.y)};
}

} // namespace Vector2IntExtensions

inline namespace Vector3Extensions {

/// Truncates toward zero.
inline Engine::Vec2Int XZToVector2(Engine::Vec3 vector)
{
    return {static_cast<int>(vector.x), static_cast<int>(vector.z)};
}

inline Engine::Vec3 Vector3XZ(Engine::Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

} // namespace Vector3Extensions
} // namespace Game::Scripts::Common::Extensions
