/*
 * Lets game code ask for an effect through a single call.
 */
#pragma once

#include "Game/Scripts/Core/Lifecycle.h"
#include "Game/Scripts/Items/ItemsEffects/ItemEffectSpawningDataEntity.h"

namespace Game::Scripts::Items {

/// Plays effects, and forgets them.
class IItemsEffectsSpawner : public IBindable, public Core::IResolvable {
public:
    // Returns no handle, so a caller cannot follow or stop the effect.
    virtual void SpawnEffect(ItemEffectSpawningDataEntity spawningDataEntity) = 0;
};

} // namespace Game::Scripts::Items
