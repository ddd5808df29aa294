/*
 * Registers the marker and its one flag as scene data; the component has no behaviour of its own.
 */
#include "Game/Scripts/Gameplay/BoosterClickTarget.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Gameplay {

static const Engine::Registration<BoosterClickTarget> REGISTRATION;

void BoosterClickTarget::Describe(Engine::Type<BoosterClickTarget>& type)
{
    type.Field("playingArea", &BoosterClickTarget::_playingArea);
}

} // namespace Game::Scripts::Gameplay
