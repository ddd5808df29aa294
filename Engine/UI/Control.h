#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Pointer.h"

namespace Engine {

class Graphic;

/// What a control multiplies its target graphic's colour by.
struct ControlColors {
    static void Describe(Type<ControlColors>& type);

    Color Normal = WHITE;
    Color Pressed{0.88f, 0.88f, 0.88f, 1};
    Color Disabled{0.75f, 0.75f, 0.75f, 1};
};

/// The base of what the player can operate.
/// In data: interactable (true), colors.
class Control : public Component, public IPointerHandler {
public:
    static void Describe(Type<Control>& type);

    /// Its own switch, and those of the UIGroups on and above it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    const ControlColors& Colors() const { return _colors; }

    /// The graphic on its own object; null when there is none.
    Graphic* TargetGraphic() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    /// Overrides call these.
    void OnLoad() override;
    void OnDisable() override;

private:
    void SetPressed(bool pressed);
    void ShowState();

    bool _interactable = true;
    ControlColors _colors;

    bool _isPressed = false;
};

} // namespace Engine
