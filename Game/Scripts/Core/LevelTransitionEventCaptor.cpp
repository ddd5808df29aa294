/*
 * Registers the captor and publishes its method by name, so that an animation event can call it
 * and raise the event.
 */
#include "Game/Scripts/Core/LevelTransitionEventCaptor.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Core {

using namespace Engine;

static const Registration<LevelTransitionEventCaptor> REGISTRATION;

void LevelTransitionEventCaptor::Describe(Type<LevelTransitionEventCaptor>& type)
{
    type.Method("ShowWithoutLogoComplete", &LevelTransitionEventCaptor::ShowWithoutLogoComplete);
}

} // namespace Game::Scripts::Core
