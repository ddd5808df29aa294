/*
 * Pairs the pool with a record of the fruit that is out in the level. A fruit is entered under its
 * instance id on spawn and leaves on ReturnItem or, with all the rest, on Dispose.
 */
#pragma once

#include "Game/Scripts/Items/ItemsSpawning/IItemsSpawner.h"

#include "Engine/Core/Object.h"

#include <memory>

namespace Game::Scripts::Levels {
class LevelComponents;
}

namespace Game::Scripts::Items {

class IItemsPool;
class ItemsSpawningSettings;

/// Answers for the fruit that is out of the pool, and destroys it with the level.
class ItemsSpawner final : public Engine::Object,
                           public IItemsSpawner,
                           public Core::IResolvable,
                           public Core::IInitializable,
                           public Core::IDisposable {
public:
    GameItem* SpawnItem() override;
    GameItem* SpawnItem(float xPosition) override;
    GameItem* SpawnItem(ItemId itemId, Engine::Vec3 position) override;
    void ReturnItem(GameItem& gameItem) override;
    // The live map, not a copy: returning a fruit while walking it invalidates the iterator to
    // that fruit.
    const std::map<int, Engine::Ref<GameItem>>& ItemsInUse() const override { return _itemsInUse; }

    void Resolve(Core::InstanceContainer& container) override;
    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<ItemsSpawningSettings> _spawningSettings;
    Engine::Ref<Levels::LevelComponents> _levelComponents;
    std::shared_ptr<IItemsPool> _itemsPool;
    std::map<int, Engine::Ref<GameItem>> _itemsInUse;
    // Set by Initialize and used for every spawn, whatever z the caller passes.
    float _initialZPosition = 0;
};

} // namespace Game::Scripts::Items
