/*
 * Keeps a first-in, first-out queue of inactive fruit for each kind. Resolve must run before
 * Initialize, which fills the queues from the templates; GetItem then takes from the front and
 * ReleaseItem adds at the back. An empty queue is no failure, since CreateItem makes a new fruit
 * on demand. Fruit handed out is no longer tracked here, so DestroyAll reaches only what is
 * waiting.
 */
#include "Game/Scripts/Items/ItemsPool/ItemsPool.h"

#include "Game/Scripts/Core/InstanceContainer.h"
#include "Game/Scripts/Items/Core/ItemsSettings.h"
#include "Game/Scripts/Items/ItemsSpawning/ItemsPrototypes.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Items {

using namespace Engine;

ItemsPool::ItemsPool() : _poolRoot(SceneObject::Create("GameItemsPoolRoot").GetTransform())
{
    _poolRoot->Owner().SetActive(false);
}

void ItemsPool::Resolve(Core::InstanceContainer& container)
{
    _prototypes = container.Get<ItemsPrototypes>();
    _itemsSettings = container.Get<ItemsSettings>();
}

void ItemsPool::Initialize()
{
    for (const Template<GameItem>& prototype : _prototypes->Prototypes) {
        const ItemId itemId = prototype->GetItemId();
        // CreateItem searches by kind, so two templates of one kind give 20 fruit, all made from
        // the first.
        for (int count = 0; count < POOL_SIZE; ++count)
            _itemsPool[itemId].emplace_back(CreateItem(itemId));
    }
}

void ItemsPool::Dispose()
{
    DestroyAll();
    if (_poolRoot)
        _poolRoot->Owner().Destroy();
}

GameItem* ItemsPool::GetItem(ItemId itemId)
{
    auto& waiting = _itemsPool[itemId];
    if (waiting.empty())
        return CreateItem(itemId);

    GameItem& item = *waiting.front();
    waiting.pop_front();
    // Reset happens on the way out; ReleaseItem does not do it, so nothing may rely on a waiting
    // fruit being reset.
    item.Reset();
    return &item;
}

void ItemsPool::ReleaseItem(GameItem& gameItem)
{
    _itemsPool[gameItem.GetItemId()].emplace_back(gameItem);
    gameItem.Owner().SetActive(false);
    gameItem.GetTransform().SetParent(&*_poolRoot);
}

void ItemsPool::ForceReleaseItem(const Ref<GameItem>& gameItem)
{
    // The queues are not touched here, which lets DestroyAll call this while it walks them.
    if (!gameItem)
        return;

    gameItem->Owner().SetActive(false);
    gameItem->Owner().Destroy();
}

void ItemsPool::DestroyAll()
{
    for (const auto& [itemId, waiting] : _itemsPool) {
        for (const Ref<GameItem>& item : waiting)
            ForceReleaseItem(item);
    }
    _itemsPool.clear();
}

GameItem* ItemsPool::CreateItem(ItemId itemId)
{
    for (const Template<GameItem>& prototype : _prototypes->Prototypes) {
        if (prototype->GetItemId() != itemId)
            continue;

        GameItem& item = prototype.Instantiate(&*_poolRoot);
        item.Owner().SetName(std::to_string(item.InstanceId()));
        item.Reset();
        item.SetupSettings(*_itemsSettings);
        return &item;
    }
    Log::Error("Failed to spawn item for id {}", NameOf(itemId));
    return nullptr;
}

} // namespace Game::Scripts::Items
