#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Lines up its object's active children, in the layout phase of every frame.
///
/// In data: spacing, padding, align (Start, Center, End; Center), expand (the children share the whole length equally),
/// stretch (they take the whole breadth), fitContent (the object's own length becomes that of the line).
class LayoutGroup : public Component {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// Lays out every group on and below the object at once, outer ones first.
    static void Rebuild(Transform& root);

    float Spacing() const;
    void SetSpacing(float spacing);
};

/// Left to right.
class HorizontalLayout final : public LayoutGroup {};

/// Top to bottom.
class VerticalLayout final : public LayoutGroup {};

} // namespace Engine
