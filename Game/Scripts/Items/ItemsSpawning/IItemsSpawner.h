#pragma once

#include "Game/Scripts/Core/Lifecycle.h"
#include "Game/Scripts/Items/Core/ItemId.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <map>

namespace Game::Scripts::Items {

class GameItem;

/// Brings fruit from the pool into the level, and back. A spawned fruit is still inactive: the caller shows it.
/// A spawn gives null when the pool cannot make the kind.
class IItemsSpawner : public IBindable {
public:
    /// A drawn kind at the spawn point.
    virtual GameItem* SpawnItem() = 0;
    virtual GameItem* SpawnItem(float xPosition) = 0;

    /// None draws a kind. All fruit lies in one plane, so the position's z is not used.
    virtual GameItem* SpawnItem(ItemId itemId, Engine::Vec3 position) = 0;

    virtual void ReturnItem(GameItem& gameItem) = 0;

    /// What was spawned and has not been returned, by instance id.
    virtual const std::map<int, Engine::Ref<GameItem>>& ItemsInUse() const = 0;
};

} // namespace Game::Scripts::Items
