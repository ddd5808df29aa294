/*
 * Passes presses, releases and exits on as events without the pointer's data. Each is checked when
 * it arrives, so a button that is disabled while held raises neither release nor exit.
 */
#include "Game/Scripts/UI/Buttons/CustomizableButton.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::UI::Buttons {

using namespace Engine;

static const Registration<CustomizableButton> REGISTRATION;

void CustomizableButton::OnPointerDown(const PointerEvent&)
{
    RaiseIfEnabled(PointerDownEvent);
}

void CustomizableButton::OnPointerUp(const PointerEvent&)
{
    RaiseIfEnabled(PointerUpEvent);
}

void CustomizableButton::OnPointerExit(const PointerEvent&)
{
    RaiseIfEnabled(PointerExitEvent);
}

void CustomizableButton::RaiseIfEnabled(const Event<>& event) const
{
    if (IsEnabled())
        event.Raise();
}

} // namespace Game::Scripts::UI::Buttons
