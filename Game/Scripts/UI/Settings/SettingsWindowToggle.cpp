/*
 * Paints one settings switch for the value it is given and passes on the click event of its
 * button. A click repaints nothing here: whoever subscribes to OnClick keeps the value and must
 * call UpdateToggle after changing it.
 */
#include "Game/Scripts/UI/Settings/SettingsWindowToggle.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace Game::Scripts::UI::Settings {

using namespace Engine;

static const Registration<SettingsWindowToggle> REGISTRATION;

void SettingsWindowToggle::Describe(Type<SettingsWindowToggle>& type)
{
    type.Field("button", &SettingsWindowToggle::_button)
        .Field("back", &SettingsWindowToggle::_back)
        .Field("enabledColor", &SettingsWindowToggle::_enabledColor)
        .Field("disabledColor", &SettingsWindowToggle::_disabledColor)
        .Field("enabledIcon", &SettingsWindowToggle::_enabledIcon)
        .Field("disabledIcon", &SettingsWindowToggle::_disabledIcon);
}

Event<>& SettingsWindowToggle::OnClick() const
{
    return _button->Clicked;
}

void SettingsWindowToggle::UpdateToggle(bool value)
{
    // The backing image is used unchecked and so must be assigned, while either icon may be
    // absent.
    _back->SetColor(value ? _enabledColor : _disabledColor);
    if (_enabledIcon)
        _enabledIcon->SetEnabled(value);
    if (_disabledIcon)
        _disabledIcon->SetEnabled(!value);
}

} // namespace Game::Scripts::UI::Settings
