#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Layers.h"

#include <limits>
#include <optional>

namespace Engine {

class SceneObject;

struct RayHit {
    SceneObject* Target = nullptr; ///< The collider's object.
    float Distance = 0;
};

namespace Physics {

inline constexpr Vec3 GRAVITY{0, -9.81f, 0};
inline constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

/// The nearest running collider along a ray, in 3D, passing over any that the ray starts in.
/// Costs one test for each running collider.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = UNLIMITED, LayerMask layers = Layers::RAY_TARGETS);

} // namespace Physics
} // namespace Engine
