/*
 * Keeps a control's pressed and interactable state and shows it as a tint on the graphic beside
 * it. Pointer events and disabling go through SetPressed, and each change ends in ShowState.
 * Whether a press counts also depends on the groups, while the tint for a disabled control follows
 * its own switch alone.
 */
#include "Engine/UI/Control.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UIGroup.h"

namespace Engine {

void ControlColors::Describe(Type<ControlColors>& type)
{
    type.Field("normal", &ControlColors::Normal)
        .Field("pressed", &ControlColors::Pressed)
        .Field("disabled", &ControlColors::Disabled);
}

void Control::Describe(Type<Control>& type)
{
    type.Field("interactable", &Control::_interactable).Field("colors", &Control::_colors);
}

bool Control::IsInteractable() const
{
    return _interactable && UIGroup::AllAllow(Owner(), &UIGroup::IsInteractable);
}

void Control::SetInteractable(bool interactable)
{
    _interactable = interactable;
    ShowState();
}

Graphic* Control::TargetGraphic() const
{
    return Owner().Find<Graphic>();
}

void Control::OnPointerDown(const PointerEvent&)
{
    // A press that is not allowed also clears the pressed look instead of leaving an earlier one.
    SetPressed(IsInteractable());
}

void Control::OnPointerUp(const PointerEvent&)
{
    SetPressed(false);
}

void Control::OnPointerExit(const PointerEvent&)
{
    SetPressed(false);
}

void Control::OnLoad()
{
    ShowState();
}

void Control::OnDisable()
{
    // Without this, a control disabled in mid-press would still look pressed when it is enabled
    // again.
    SetPressed(false);
}

void Control::SetPressed(bool pressed)
{
    _isPressed = pressed;
    ShowState();
}

// Disabled wins over pressed, so switching a control off while it is held shows at once.
void Control::ShowState()
{
    // Groups do not count here: a whole screen that is locked for a moment should not flash grey.
    if (Graphic* target = TargetGraphic())
        target->SetStateTint(!_interactable ? _colors.Disabled : _isPressed ? _colors.Pressed : _colors.Normal);
}

} // namespace Engine
