#include "Game/Scripts/Common/FloatRange.h"

#include "Engine/Data/Type.h"

using namespace Engine;

namespace Game::Scripts::Common {

void FloatRange::Describe(Type<FloatRange>& type)
{
    type.Field("from", &FloatRange::From).Field("to", &FloatRange::To);
}

} // namespace Game::Scripts::Common
