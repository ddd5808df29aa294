#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Drawable.h"

namespace Engine {

/// Draws a tapering ribbon along the way that its object has lately come.
/// In data: time (seconds that it lasts), width, startColor, endColor, sprite, order, onTop.
class TrailRenderer final : public Drawable {
public:
    static void Describe(Type<TrailRenderer>& type);

    /// At the object, and at the tail.
    Color StartColor() const;
    void SetStartColor(Color color);
    Color EndColor() const;
    void SetEndColor(Color color);

    void Submit(DrawQueue& queue) const override;
};

} // namespace Engine
