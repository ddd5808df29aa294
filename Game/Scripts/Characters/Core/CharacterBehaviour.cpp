/*
 * Registers the empty marker component, so that scene data can name it.
 */
#include "Game/Scripts/Characters/Core/CharacterBehaviour.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Characters {

using namespace Engine;

static const Registration<CharacterBehaviour> REGISTRATION;

} // namespace Game::Scripts::Characters
