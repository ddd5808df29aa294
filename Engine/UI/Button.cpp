/*
 * Raises Clicked on a pointer click, but only while the control's own switch and its groups allow
 * it.
 */
#include "Engine/UI/Button.h"

#include "Engine/Data/Type.h"

namespace Engine {

static const Registration<Button> REGISTRATION;

void Button::Describe(Type<Button>& type)
{
    type.Extends<Control>().Field("onClick", &Button::Clicked);
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        Clicked.Raise();
}

} // namespace Engine
