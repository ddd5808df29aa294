/*
 * Takes fruit from the pool, places it in the level and records it until it is returned. The
 * shorter spawn overloads fill in what the caller left out and end in the last one, which does the
 * work. Resolve must come before Initialize, and Initialize before the first spawn, because the z
 * of the fruit's plane is read there once.
 */
#include "Game/Scripts/Items/ItemsSpawning/ItemsSpawner.h"

#include "Game/Scripts/Core/InstanceContainer.h"
#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/Items/ItemsPool/IItemsPool.h"
#include "Game/Scripts/Items/ItemsSpawning/ItemsSpawningSettings.h"
#include "Game/Scripts/Level/LevelComponents.h"

#include "Engine/Scene/Transform.h"

namespace Game::Scripts::Items {

using namespace Engine;

void ItemsSpawner::Resolve(Core::InstanceContainer& container)
{
    _spawningSettings = container.Get<ItemsSpawningSettings>();
    _levelComponents = container.Get<Levels::LevelComponents>().get();
    _itemsPool = container.Get<IItemsPool>();
}

void ItemsSpawner::Initialize()
{
    _initialZPosition = _spawningSettings->GetSpawnPoint().z;
}

void ItemsSpawner::Dispose()
{
    // Fruit still in use is destroyed, not put back in the pool. The map is cleared only after the
    // walk.
    for (const auto& [id, item] : _itemsInUse)
        _itemsPool->ForceReleaseItem(item);
    _itemsInUse.clear();
}

GameItem* ItemsSpawner::SpawnItem()
{
    return SpawnItem(_spawningSettings->GetSpawnPoint().x);
}

GameItem* ItemsSpawner::SpawnItem(float xPosition)
{
    return SpawnItem(ItemId::None, {xPosition, _spawningSettings->GetSpawnPoint().y, _initialZPosition});
}

GameItem* ItemsSpawner::SpawnItem(ItemId itemId, Vec3 position)
{
    GameItem* item = _itemsPool->GetItem(itemId == ItemId::None ? _spawningSettings->GetRandomItemId() : itemId);
    // Nothing is recorded when the pool has no fruit to give, so no null enters the map.
    if (!item)
        return nullptr;

    item->GetTransform().SetPosition({position.x, position.y, _initialZPosition});
    item->GetTransform().SetParent(&*_levelComponents->ItemsRoot());
    _itemsInUse[item->InstanceId()] = item;
    return item;
}

void ItemsSpawner::ReturnItem(GameItem& gameItem)
{
    _itemsPool->ReleaseItem(gameItem);
    _itemsInUse.erase(gameItem.InstanceId());
}

} // namespace Game::Scripts::Items
