#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Drawable.h"

namespace Engine {

/// A Mask is not seen itself, but cuts its shape out of the Masked sprites of a higher order.
enum class SpriteMasking { None, Mask, Masked };

/// Draws a sprite in the scene, centred in its transform's xy plane.
/// In data: sprite (plain white without one), color, size (1), order, onTop, additive, masking.
class SpriteRenderer final : public Drawable {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Color GetColor() const;
    void SetColor(Color color);

    /// Local units.
    Vec2 Size() const;
    void SetSize(Vec2 size);

    void Submit(DrawQueue& queue) const override;
};

} // namespace Engine
