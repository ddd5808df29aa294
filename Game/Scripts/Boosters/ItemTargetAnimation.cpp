/*
 * Registers the marker component with the engine and describes its offset and rotation as named
 * fields.
 */
#include "Game/Scripts/Boosters/ItemTargetAnimation.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Boosters {

using namespace Engine;

static const Registration<ItemTargetAnimation> REGISTRATION;

void ItemTargetAnimation::Describe(Type<ItemTargetAnimation>& type)
{
    type.Field("offset", &ItemTargetAnimation::Offset).Field("euler", &ItemTargetAnimation::Euler);
}

} // namespace Game::Scripts::Boosters
