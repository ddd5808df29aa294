/*
 * Keeps a rectangle in step with its parent's. A changed anchor, pivot, offset or size goes
 * through Change to FollowParent, which works out the rectangle and the local position anew and
 * passes a changed rectangle on to the children. A local position set from outside goes the other
 * way, through FollowLocalPosition, which adapts the anchored position and leaves the rectangle
 * alone.
 */
#include "Engine/Scene/UITransform.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"

#include <stdexcept>

namespace Engine {

namespace {

const Registration<UITransform> REGISTRATION;

Vec2 PointIn(const Rect& rect, Vec2 fraction)
{
    return rect.Min + rect.Size() * fraction;
}

} // namespace

void UITransform::Describe(Type<UITransform>& type)
{
    type.Extends<Transform>()
        .Property("anchorMin", &UITransform::SetAnchorMin)
        .Property("anchorMax", &UITransform::SetAnchorMax)
        .Property("pivot", &UITransform::SetPivot)
        .Property("anchoredPosition", &UITransform::SetAnchoredPosition)
        .Property("size", &UITransform::SetExtraSize);
}

void UITransform::SetAnchorMin(Vec2 anchor)
{
    Change(_anchorMin, anchor);
}

void UITransform::SetAnchorMax(Vec2 anchor)
{
    Change(_anchorMax, anchor);
}

void UITransform::SetPivot(Vec2 pivot)
{
    Change(_pivot, pivot);
}

void UITransform::SetAnchoredPosition(Vec2 position)
{
    Change(_anchoredPosition, position);
}

Vec3 UITransform::AnchoredPoint() const
{
    return {_anchoredPosition, _localPosition.z};
}

void UITransform::SetAnchoredPoint(Vec3 position)
{
    // Passes the present x and y back in, so that this call changes only z; x and y then move
    // through the anchored position.
    SetLocalPosition({Vec2(_localPosition), position.z});
    SetAnchoredPosition(Vec2(position));
}

void UITransform::SetExtraSize(Vec2 size)
{
    Change(_extraSize, size);
}

Vec2 UITransform::LowerOffset() const
{
    // An anchored position of (10, 0), an extra size of (100, 40) and a centred pivot give (-40,
    // -20).
    return _anchoredPosition - _extraSize * _pivot;
}

void UITransform::FollowParent()
{
    // In a parent reaching from (-50, -50) to (50, 50), anchors (0, 0) and (1, 1) with an extra
    // size of (-20, -20) give a size of 80 by 80.
    const Rect box = AnchorBox();
    const Vec2 size = box.Size() + _extraSize;
    const Rect before = std::exchange(_rect, {-size * _pivot, size * (1.0f - _pivot)});
    _localPosition = {PointIn(box, _pivot) + _anchoredPosition, _localPosition.z};
    MarkStale();

    // Children are laid out from this rectangle alone, so a mere move ends here; MarkStale has
    // already seen to their world placement.
    if (before.Min != _rect.Min || before.Max != _rect.Max) {
        for (Transform* child : _children)
            child->FollowParent();
    }
}

void UITransform::FollowLocalPosition()
{
    // Solves the sum in FollowParent for the anchored position, so the next FollowParent arrives
    // at the same local position.
    _anchoredPosition = Vec2(_localPosition) - PointIn(AnchorBox(), _pivot);
}

Rect UITransform::AnchorBox() const
{
    const auto* parent = dynamic_cast<const UITransform*>(_parent);
    // Under a plain transform, or none, the anchors have no effect.
    return parent ? Rect{PointIn(parent->_rect, _anchorMin), PointIn(parent->_rect, _anchorMax)} : Rect{};
}

void UITransform::Change(Vec2& setting, Vec2 value)
{
    if (std::exchange(setting, value) != value)
        FollowParent();
}

UITransform& RequireRect(const Component& component)
{
    if (auto* rectangle = dynamic_cast<UITransform*>(&component.GetTransform()))
        return *rectangle;
    throw std::invalid_argument("expected a rect on '" + component.Owner().Name() + "'");
}

} // namespace Engine
