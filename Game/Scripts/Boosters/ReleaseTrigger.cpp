/*
 * Registers the marker component through a static object; it describes no fields.
 */
#include "Game/Scripts/Boosters/ReleaseTrigger.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Boosters {

using namespace Engine;

static const Registration<ReleaseTrigger> REGISTRATION;

} // namespace Game::Scripts::Boosters
