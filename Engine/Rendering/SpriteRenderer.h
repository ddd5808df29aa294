#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

/// A Mask is not seen itself, but cuts its shape out of the Masked sprites of a higher order.
enum class SpriteMasking { None, Mask, Masked };

/// Draws a sprite in the scene, centred in its transform's xy plane.
/// In data: sprite (plain white without one), color, size (1), order, onTop, masking.
class SpriteRenderer final : public Drawable {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Local units.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    void Submit(DrawQueue& queue) const override;

private:
    AssetRef<Sprite> _sprite;
    Color _color = WHITE;
    Vec2 _size{1, 1};
    int _order = 0;
    bool _isOnTop = false;
    SpriteMasking _masking = SpriteMasking::None;
};

} // namespace Engine
