#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Fades or switches off everything on and below its object together. Nested groups multiply.
/// In data: alpha (1), interactable (true), takesPointer (true).
class UIGroup final : public Component {
public:
    static void Describe(Type<UIGroup>& type);

    float Alpha() const;
    void SetAlpha(float alpha);

    /// While this is off, controls do not answer, but they are still hit.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    /// While this is off, pointers pass through. Being transparent alone does not let them.
    bool TakesPointer() const;
    void SetTakesPointer(bool takesPointer);
};

} // namespace Engine
