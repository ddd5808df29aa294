#include "Game/Scripts/Core/LevelTransitionEventCaptor.h"

#include "Engine/Data/Type.h"

using namespace Engine;

namespace Game::Scripts::Core {

static const Registration<LevelTransitionEventCaptor> REGISTRATION;

void LevelTransitionEventCaptor::Describe(Type<LevelTransitionEventCaptor>& type)
{
    type.Method("ShowWithoutLogoComplete", &LevelTransitionEventCaptor::ShowWithoutLogoComplete);
}

} // namespace Game::Scripts::Core
