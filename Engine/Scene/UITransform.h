#pragma once

#include "Engine/Scene/Transform.h"

namespace Engine {

/// A transform that is also a rectangle, pinned to its parent's rectangle by two anchors.
///
/// Anchors and the pivot are fractions of a rectangle, (0, 0) being its bottom left. The local position is that of
/// the pivot, measured from the parent's pivot; it follows the anchored position and the other way round.
/// Under a Canvas, world positions are screen pixels from the bottom left.
class UITransform final : public Transform {
public:
    static void Describe(Type<UITransform>& type);

    /// Both start at (0.5, 0.5), like the pivot.
    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);

    /// The same, with the local z.
    Vec3 AnchoredPoint() const;
    void SetAnchoredPoint(Vec3 position);

    /// How much larger the rectangle is than the box between its anchors: its whole size when they coincide.
    Vec2 ExtraSize() const { return _extraSize; }
    void SetExtraSize(Vec2 size);

    /// The bottom left corner, from the lower anchor.
    Vec2 LowerOffset() const;

    /// The rectangle in local space, around the pivot.
    Rect LocalRect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }

private:
    void FollowParent() override;
    void FollowLocalPosition() override;

    /// The box between the anchors, in the parent's space.
    Rect AnchorBox() const;
    void Change(Vec2& setting, Vec2 value);

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _extraSize{0};
    Rect _rect;
};

/// The rectangle of a component that cannot do without one. Throws std::invalid_argument when its object has none.
UITransform& RequireRect(const Component& component);

} // namespace Engine
