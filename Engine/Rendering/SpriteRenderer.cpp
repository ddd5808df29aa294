/*
 * Turns a sprite component into one quad, placed by its transform's world matrix, and queues it
 * with its order and masking.
 */
#include "Engine/Rendering/SpriteRenderer.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/DrawQueue.h"

namespace Engine {

static const Registration<SpriteRenderer> REGISTRATION;

void SpriteRenderer::Describe(Type<SpriteRenderer>& type)
{
    type.Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Field("size", &SpriteRenderer::_size)
        .Field("order", &SpriteRenderer::_order)
        .Field("onTop", &SpriteRenderer::_isOnTop)
        .Field("masking", &SpriteRenderer::_masking);
}

void SpriteRenderer::Submit(DrawQueue& queue) const
{
    const Mat4& placement = GetTransform().WorldMatrix();
    // Columns 0 and 1 of the matrix are the local axes in the world, column 3 the position.
    // CornersAround takes half extents, so a size of 2 reaches 1 along an unscaled axis each way.
    Quad quad{.Corners = CornersAround(placement[3], placement[0] * _size.x / 2.0f, placement[1] * _size.y / 2.0f),
              .Tint = _color,
              .Picture = _sprite.get()};
    // A Mask raises the stencil above zero, so a Masked sprite drawn after it fails the comparison
    // with 0 there.
    if (_masking == SpriteMasking::Mask)
        quad.Masking = {.Write = StencilWrite::Raise};
    else if (_masking == SpriteMasking::Masked)
        quad.Masking = {.Comparison = StencilComparison::Equal, .Reference = 0};
    queue.AddQuads({&quad, 1}, {_order, _isOnTop});
}

} // namespace Engine
