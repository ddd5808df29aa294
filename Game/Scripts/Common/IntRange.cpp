#include "Game/Scripts/Common/IntRange.h"

#include "Engine/Data/Type.h"

using namespace Engine;

namespace Game::Scripts::Common {

void IntRange::Describe(Type<IntRange>& type)
{
    type.Field("from", &IntRange::From).Field("to", &IntRange::To);
}

} // namespace Game::Scripts::Common
