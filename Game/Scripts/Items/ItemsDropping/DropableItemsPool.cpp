/*
 * Registers the marker's type with the engine, and does nothing more.
 */
#include "Game/Scripts/Items/ItemsDropping/DropableItemsPool.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<DropableItemsPool> REGISTRATION;

} // namespace Game::Scripts::Items
