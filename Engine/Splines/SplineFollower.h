#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Stands its object on a spline. In data: spline, offset (world units).
class SplineFollower final : public Component {
public:
    static void Describe(Type<SplineFollower>& type);

    float Percentage() const;

    /// Moves the object at once, active or not.
    void SetPercentage(float percentage);
};

} // namespace Engine
