/*
 * Registers the list of fruit templates and describes it to the engine as the field "prototypes".
 */
#include "Game/Scripts/Items/ItemsSpawning/ItemsPrototypes.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<ItemsPrototypes> REGISTRATION;

void ItemsPrototypes::Describe(Type<ItemsPrototypes>& type)
{
    type.Field("prototypes", &ItemsPrototypes::Prototypes);
}

} // namespace Game::Scripts::Items
