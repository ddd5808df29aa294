#pragma once

#include "Engine/Rendering/Drawable.h"

namespace Engine {

/// Draws a spline as a flat ribbon, from its start up to a percentage. In data: spline, material, width, lift, end (1).
class SplineDrawer final : public Drawable {
public:
    static void Describe(Type<SplineDrawer>& type);

    float End() const;
    void SetEnd(float percentage);

    void Submit(DrawQueue& queue) const override;
};

} // namespace Engine
