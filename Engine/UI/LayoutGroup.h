#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class UITransform;

enum class LayoutAlign { Start, Center };

/// Lines up its object's active children, centred across the line, in the layout phase of every frame.
///
/// In data: spacing, padding (left, bottom, right, top), align (Start, Center; Center), expand (the children share
/// the whole length equally), stretch (they take the whole breadth), fitContent (the object's own length becomes that
/// of the line).
class LayoutGroup : public Component {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// Lays out every group on and below the object at once, outer ones first.
    static void Rebuild(Transform& root);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

protected:
    /// A unit step along the line.
    explicit LayoutGroup(Vec2 direction) : _direction(direction), _along(direction.x != 0 ? 0 : 1) {}

private:
    friend class LayoutSystem;

    struct Line {
        int Count = 0;
        float Length = 0; ///< With the spacing.
    };

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

    Line Measure() const;
    void FitContent();
    void Arrange();

    Vec2 _direction;
    int _along; ///< The index of the line's axis.

    float _spacing = 0;
    Vec4 _padding;
    LayoutAlign _align = LayoutAlign::Center;
    bool _expand = false;
    bool _stretch = false;
    bool _fitContent = false;
};

/// Left to right.
class HorizontalLayout final : public LayoutGroup {
public:
    HorizontalLayout() : LayoutGroup({1, 0}) {}
};

/// Top to bottom.
class VerticalLayout final : public LayoutGroup {
public:
    VerticalLayout() : LayoutGroup({0, -1}) {}
};

} // namespace Engine
