/*
 * Registers the waiting cells and their component with the engine's type system, tying each field
 * to a name that does not depend on its C++ spelling.
 */
#include "Game/Scripts/Items/Core/ItemsLocation.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/Transform.h"

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<ItemsLocation> REGISTRATION;

void ItemCell::Describe(Type<ItemCell>& type)
{
    type.Field("target", &ItemCell::Target).Field("position", &ItemCell::Position).Field("isFree", &ItemCell::IsFree);
}

void ItemsLocation::Describe(Type<ItemsLocation>& type)
{
    type.Field("itemPickLocations", &ItemsLocation::ItemPickLocations);
}

} // namespace Game::Scripts::Items
