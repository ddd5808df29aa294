/*
 * Binds the two ends of an integer range to the keys "from" and "to".
 */
#include "Game/Scripts/Common/IntRange.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Common {

using namespace Engine;

void IntRange::Describe(Type<IntRange>& type)
{
    type.Field("from", &IntRange::From).Field("to", &IntRange::To);
}

} // namespace Game::Scripts::Common
