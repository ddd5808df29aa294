#pragma once

#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Splines/Spline.h"

namespace Engine {

/// Draws a spline as a flat ribbon with round ends, from its start up to a percentage. The material's picture is
/// repeated from point to point. In data: spline, material, width (1), lift, end (1), order.
class SplineDrawer final : public Drawable {
public:
    static void Describe(Type<SplineDrawer>& type);

    float End() const { return _end; }
    void SetEnd(float percentage) { _end = Clamp01(percentage); }

    void Submit(DrawQueue& queue) const override;

private:
    Ref<Spline> _spline;
    AssetRef<Material> _material;
    float _width = 1;
    float _lift = 0;
    float _end = 1;
    int _order = 0;
};

} // namespace Engine
