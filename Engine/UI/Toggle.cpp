/*
 * A click flips the state through SetOn, which updates the check mark and raises the event if the
 * state differs, so a listener may set the same state again without causing a loop.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

static const Registration<Toggle> REGISTRATION;

void Toggle::Describe(Type<Toggle>& type)
{
    type.Extends<Control>().Field("isOn", &Toggle::_isOn).Field("checkMark", &Toggle::_checkMark);
}

void Toggle::SetOn(bool on)
{
    if (std::exchange(_isOn, on) == on)
        return;
    ShowValue();
    ValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        SetOn(!_isOn);
}

void Toggle::OnLoad()
{
    Control::OnLoad();
    ShowValue();
}

void Toggle::ShowValue()
{
    if (_checkMark)
        _checkMark->SetEnabled(_isOn);
}

} // namespace Engine
