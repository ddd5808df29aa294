/*
 * Turns a press on the hint into one step of the tutorial, on pointer down rather than on release.
 * The tutorial reference must be assigned.
 */
#include "Game/Scripts/UI/SkipTutorialHint.h"

#include "Game/Scripts/UI/Tutorial.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::UI::Buttons {

using namespace Engine;

static const Registration<SkipTutorialHint> REGISTRATION;

void SkipTutorialHint::Describe(Type<SkipTutorialHint>& type)
{
    type.Field("tutorial", &SkipTutorialHint::_tutorial);
}

void SkipTutorialHint::OnPointerDown(const PointerEvent&)
{
    _tutorial->ProgressStage();
}

} // namespace Game::Scripts::UI::Buttons
