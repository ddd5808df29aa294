/*
 * Registers the NewBehaviourScript type with the engine and does nothing else.
 */
#include "Game/Scripts/Items/ItemsMerging/NewBehaviourScript.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<NewBehaviourScript> REGISTRATION;

} // namespace Game::Scripts::Items
