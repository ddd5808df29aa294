#include "Engine/Scene/UITransform.h"

#include "Engine/Data/Type.h"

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
        .Property("size", &UITransform::SetExtraSize)
        .Property("offsetMin", &UITransform::SetOffsetMin)
        .Property("offsetMax", &UITransform::SetOffsetMax);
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

Vec3 UITransform::AnchoredPosition3D() const
{
    return {_anchoredPosition, _localPosition.z};
}

void UITransform::SetAnchoredPosition3D(Vec3 position)
{
    SetLocalPosition({Vec2(_localPosition), position.z});
    SetAnchoredPosition(Vec2(position));
}

void UITransform::SetExtraSize(Vec2 size)
{
    Change(_extraSize, size);
}

Vec2 UITransform::OffsetMin() const
{
    return _anchoredPosition - _extraSize * _pivot;
}

void UITransform::SetOffsetMin(Vec2 offset)
{
    SetOffsets(offset, OffsetMax());
}

Vec2 UITransform::OffsetMax() const
{
    return OffsetMin() + _extraSize;
}

void UITransform::SetOffsetMax(Vec2 offset)
{
    SetOffsets(OffsetMin(), offset);
}

void UITransform::FollowParent()
{
    const Rect box = AnchorBox();
    const Vec2 size = box.Size() + _extraSize;
    const Rect before = std::exchange(_rect, {-size * _pivot, size * (1.0f - _pivot)});
    _localPosition = {PointIn(box, _pivot) + _anchoredPosition, _localPosition.z};
    MarkStale();

    if (before.Min != _rect.Min || before.Max != _rect.Max) {
        for (Transform* child : _children)
            child->FollowParent();
    }
}

void UITransform::FollowLocalPosition()
{
    _anchoredPosition = Vec2(_localPosition) - PointIn(AnchorBox(), _pivot);
}

Rect UITransform::AnchorBox() const
{
    const auto* parent = dynamic_cast<const UITransform*>(_parent);
    return parent ? Rect{PointIn(parent->_rect, _anchorMin), PointIn(parent->_rect, _anchorMax)} : Rect{};
}

void UITransform::Change(Vec2& setting, Vec2 value)
{
    if (std::exchange(setting, value) != value)
        FollowParent();
}

void UITransform::SetOffsets(Vec2 min, Vec2 max)
{
    SetExtraSize(max - min);
    SetAnchoredPosition(PointIn({min, max}, _pivot));
}

} // namespace Engine
