#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Splines/Spline.h"

namespace Engine {

/// Stands its object on a spline. In data: spline.
class SplineFollower final : public Component {
public:
    static void Describe(Type<SplineFollower>& type);

    /// Moves the object at once, active or not.
    void SetPercentage(float percentage);

private:
    Ref<Spline> _spline;
};

} // namespace Engine
