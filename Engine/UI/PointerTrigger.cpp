/*
 * Passes a press and a release on as two bound events without the position, so that what is bound
 * needs no pointer code.
 */
#include "Engine/UI/PointerTrigger.h"

#include "Engine/Data/Type.h"

namespace Engine {

static const Registration<PointerTrigger> REGISTRATION;

void PointerTrigger::Describe(Type<PointerTrigger>& type)
{
    type.Field("onDown", &PointerTrigger::PointerDown).Field("onUp", &PointerTrigger::PointerUp);
}

void PointerTrigger::OnPointerDown(const PointerEvent&)
{
    PointerDown.Raise();
}

void PointerTrigger::OnPointerUp(const PointerEvent&)
{
    PointerUp.Raise();
}

} // namespace Engine
