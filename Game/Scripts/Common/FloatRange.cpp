/*
 * Binds the two ends of a float range to the data keys "from" and "to".
 */
#include "Game/Scripts/Common/FloatRange.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Common {

using namespace Engine;

void FloatRange::Describe(Type<FloatRange>& type)
{
    type.Field("from", &FloatRange::From).Field("to", &FloatRange::To);
}

} // namespace Game::Scripts::Common
