#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Quad.h"

#include <vector>

namespace Engine {

/// The root of a UI, laid over the scene. It makes its UITransform cover the Screen, scaled so that the reference size
/// just fits, and draws the graphics below it in hierarchy order. It is a ray caster of the pointer system.
/// In data: order (0; higher canvases lie on top, and of equal ones that enabled last).
class Canvas final : public Drawable {
public:
    static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

    static void Describe(Type<Canvas>& type);

    /// Screen pixels to one canvas unit.
    float ScaleFactor() const;

    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    /// Happens by itself on loading, on enabling, and in the layout phase after the Screen has changed.
    void FitToScreen();

    void Submit(DrawQueue& queue) const override;

private:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

    int _order = 0;
    Vec2Int _fittedScreen;
    mutable std::vector<Quad> _quads; ///< Kept between frames for its memory.
};

} // namespace Engine
