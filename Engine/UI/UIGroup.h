#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Fades or switches off everything on and below its object together. Nested groups multiply.
/// In data: alpha (1), interactable (true), takesPointer (true).
class UIGroup final : public Component {
public:
    static void Describe(Type<UIGroup>& type);

    /// Whether a switch is on in every enabled group on and above an object.
    static bool AllAllow(const SceneObject& object, bool (UIGroup::*isOn)() const);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    /// While this is off, controls do not answer, but they are still hit.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// While this is off, pointers pass through. Being transparent alone does not let them.
    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takesPointer) { _takesPointer = takesPointer; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _takesPointer = true;
};

} // namespace Engine
