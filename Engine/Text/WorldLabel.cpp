/*
 * Draws lettering in the scene by building its quads in local space and then placing them with the
 * transform, so that moving the label changes neither the text nor the box it is laid out in.
 */
#include "Engine/Text/WorldLabel.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/DrawQueue.h"

namespace Engine {

static const Registration<WorldLabel> REGISTRATION;

void WorldLabel::Describe(Type<WorldLabel>& type)
{
    DescribeLettering(type);
    type.Field("color", &WorldLabel::_color)
        .Field("size", &WorldLabel::_size)
        .Field("order", &WorldLabel::_order)
        .Field("onTop", &WorldLabel::_isOnTop);
}

void WorldLabel::Submit(DrawQueue& queue) const
{
    if (_color.A <= 0)
        return;

    _quads.clear();
    AppendLettering(_quads, {-_size / 2.0f, _size / 2.0f}, _color);
    for (Quad& quad : _quads)
        Place(quad, GetTransform().WorldMatrix());
    queue.AddQuads(_quads, {_order, _isOnTop});
}

} // namespace Engine
