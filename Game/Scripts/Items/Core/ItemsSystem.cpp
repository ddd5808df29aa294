/*
 * Drives the cycle of fruit in a level through events and coroutines. A drop puts the held fruit
 * on the field, and after a delay spawns the kind shown in the preview at the same x, grows it and
 * hands it to the drop controller. A merge returns the used fruit to the pool and puts the new one
 * on the field. Picking takes a fruit from the merger and the overflow tracker before it flies.
 * Resolve has to run before Initialize, and Dispose cancels the shared lifetime token that the
 * spawning and merging coroutines wait on.
 */
#include "Game/Scripts/Items/Core/ItemsSystem.h"

#include "Game/Scripts/Core/InstanceContainer.h"
#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Core/Singleton.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/Items/Core/ItemsColors.h"
#include "Game/Scripts/Items/Core/ItemsLocation.h"
#include "Game/Scripts/Items/Core/ItemsSettings.h"
#include "Game/Scripts/Items/ItemsCombo/IItemsComboTracker.h"
#include "Game/Scripts/Items/ItemsDropping/DragableItem.h"
#include "Game/Scripts/Items/ItemsDropping/DropPickView.h"
#include "Game/Scripts/Items/ItemsDropping/IDropController.h"
#include "Game/Scripts/Items/ItemsEffects/IItemsEffectsSpawner.h"
#include "Game/Scripts/Items/ItemsMerging/IItemsMerger.h"
#include "Game/Scripts/Items/ItemsSpawning/IItemsSpawner.h"
#include "Game/Scripts/Items/ItemsSpawning/ItemsSpawningSettings.h"
#include "Game/Scripts/Level/ILevelAdapter.h"
#include "Game/Scripts/Level/ILevelFillingTracker.h"
#include "Game/Scripts/Level/LevelComponents.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Waits.h"

#include <algorithm>

namespace Game::Scripts::Items {

using namespace Engine;

using PickResult = Core::Result<Core::Unit>;

static PickResult RefusedByMerger(const GameItem& item)
{
    return PickResult::FromError(fmt::format("Failed to pick item from merger {}", item.InstanceId()));
}

void ItemsSystem::Resolve(Core::InstanceContainer& container)
{
    _dropController = container.Get<IDropController>();
    _itemsMerger = container.Get<IItemsMerger>();
    _itemsSpawner = container.Get<IItemsSpawner>();
    _levelAdapter = container.Get<Levels::ILevelAdapter>();
    // Fetched after the drop controller and the merger, because Dispose takes a set tracker as the
    // sign that those two are there to unsubscribe from.
    _fillingTracker = container.Get<Levels::ILevelFillingTracker>();

    const auto components = container.Get<Levels::LevelComponents>();
    _itemsLocation = components->GetItemsLocation();
    _startItems = components->StartItems();
    _itemAim = components->LevelAim();

    _itemsSettings = container.Get<ItemsSettings>();
    _spawningSettings = container.Get<ItemsSpawningSettings>();
    _comboTracker = container.Get<IItemsComboTracker>();
    _itemsEffectsSpawner = container.Get<IItemsEffectsSpawner>();
}

void ItemsSystem::Initialize()
{
    // Subscribed before the start items are handed over, so that no event raised meanwhile is
    // missed.
    _itemsMerger->ItemsMerged.Subscribe(this, &ItemsSystem::OnItemsMerged);
    _dropController->ItemDropped.Subscribe(this, &ItemsSystem::OnItemDropped);
    _dropController->ItemDragged.Subscribe(this, &ItemsSystem::OnItemDragged);
    _fillingTracker->LevelFilled.Subscribe(this, &ItemsSystem::OnLevelFilled);

    // Start items are not tracked: they never make the crate overflow.
    for (const Ref<GameItem>& item : _startItems) {
        _itemsMerger->ProcessItem(item.Get(), true);
        item->SetupSettings(*_itemsSettings);
        item->ActivateInteraction();
        // Start items never go through ShowItem, which would set this; without it IsInteractable
        // would stay false and DestroyItem would pass over them.
        item->SetIsVisible(true);
    }

    // Not awaited: Initialize returns while the first fruit is still growing.
    SpawnFirstItem().Forget();
    _levelAdapter->SetUiVisible(Core::SavedStateManager::Instance->LevelIndex() > 0);
}

void ItemsSystem::Dispose()
{
    // Comes before the early return, so that the token is cancelled even for a level that was only
    // partly resolved.
    _lifetimeCancellation.Cancel();
    if (!_fillingTracker)
        return; // A faulty level never got to resolve it.

    _itemsMerger->ItemsMerged.Unsubscribe(this, &ItemsSystem::OnItemsMerged);
    _dropController->ItemDropped.Unsubscribe(this, &ItemsSystem::OnItemDropped);
    _dropController->ItemDragged.Unsubscribe(this, &ItemsSystem::OnItemDragged);
    _fillingTracker->LevelFilled.Unsubscribe(this, &ItemsSystem::OnLevelFilled);
}

FieldItems ItemsSystem::GetPickableFieldItems() const
{
    if (!_isPickingEnabled)
        return {};
    return FieldItems(_itemsMerger->GetMergeableItems(), _itemsSettings->PickingItemHeight);
}

FieldItems ItemsSystem::GetAllFieldItems() const
{
    return FieldItems(_itemsMerger->GetMergeableItems());
}

void ItemsSystem::SetItemsEnabled(bool itemsEnabled)
{
    // Read by GetPickableFieldItems alone; PickItem does not look at it.
    _isPickingEnabled = itemsEnabled;
    _dropController->SetDroppingEnabled(itemsEnabled);
}

IItemsSystem::Pick ItemsSystem::PickItem(Ref<GameItem> gameItem, Vec2Int cellPosition, CancellationToken cancellation)
{
    if (!_itemsMerger->TryPickItem(*gameItem))
        co_return RefusedByMerger(*gameItem);

    const std::vector<ItemCell>& cells = _itemsLocation->ItemPickLocations;
    const auto cell = std::ranges::find(cells, cellPosition, &ItemCell::Position);
    if (cell == cells.end())
        co_return PickResult::FromError(
            fmt::format("Failed to find item cell ({}, {})", cellPosition.x, cellPosition.y));

    // Ends the flight when either the caller cancels or the level is disposed of. The source is a
    // local of this coroutine, so it lives until the awaited flight is over.
    const auto flight = CancellationSource::LinkedTo({cancellation, _lifetimeCancellation.Token()});
    co_return co_await FlyItem(gameItem, cell->Target, flight.Token());
}

IItemsSystem::Pick ItemsSystem::PickItem(Ref<GameItem> gameItem, Ref<Transform> characterItemsSlot,
                                         CancellationToken cancellation)
{
    if (!_itemsMerger->TryPickItem(*gameItem))
        co_return RefusedByMerger(*gameItem);
    co_return co_await FlyItem(gameItem, characterItemsSlot, cancellation);
}

IItemsSystem::Pick ItemsSystem::FlyItem(Ref<GameItem> item, Ref<Transform> target, CancellationToken cancellation)
{
    // Untracked before the flight, so that a fruit on its way out no longer counts towards the
    // overflow.
    _fillingTracker->UntrackItem(*item);
    co_await item->PickItem(target, cancellation);
    // The object may have been destroyed during the flight, so the reference is tested again
    // before use.
    if (cancellation.IsCancelled() || !item)
        co_return PickResult::Cancelled();

    item->GetTransform().SetParent(&*target);
    co_return PickResult::FromValue(Core::Unit::Default());
}

void ItemsSystem::DestroyItem(GameItem& gameItem)
{
    // One that has merged is in the pool already, or on its way there, and must not be listed twice.
    if (!gameItem.IsInteractable())
        return;

    ReturnToPool(gameItem);
    _itemsMerger->RemoveItem(gameItem);
    // Raised last, when the tracker and the merger have already let go of the fruit.
    ItemRemoved.Raise(gameItem);
}

ItemId ItemsSystem::UpgradeItem(GameItem& gameItem)
{
    return _itemsMerger->TryUpgradeItem(gameItem).value_or(ItemId::None);
}

void ItemsSystem::OnItemDragged(DragableItem& dragged)
{
    MoveAim(dragged.CurrentXPosition());
}

void ItemsSystem::OnItemDropped(const DropEntity& drop)
{
    // The aim stays hidden until SetDropItem shows it again with the next fruit.
    if (_itemAim)
        _itemAim->Owner().SetActive(false);

    drop.Item->ActivateInteraction();
    AddToField(*drop.Item, false);
    SpawnNextItem(drop.XPosition).Forget();
}

void ItemsSystem::OnItemsMerged(const ItemsMergeEntity& merge)
{
    // Raised before the replacement starts, while both objects still stand for the fruit that
    // merged; after that the pool may hand them out as others.
    ItemRemoved.Raise(*merge.FirstItem);
    if (merge.SecondItem)
        ItemRemoved.Raise(*merge.SecondItem);
    ReplaceMergedItems(merge).Forget();
}

void ItemsSystem::OnLevelFilled()
{
    _fillingTracker->SetTrackingEnabled(false);
    LevelFilled.Raise();
}

Task<> ItemsSystem::SpawnFirstItem()
{
    // Overflow tracking starts once the first fruit is in the player's hand, and OnLevelFilled
    // ends it.
    if (co_await HandToPlayer(_itemsSpawner->SpawnItem()))
        _fillingTracker->SetTrackingEnabled(true);
}

Task<> ItemsSystem::SpawnNextItem(float xPosition)
{
    if (!co_await Delay(_itemsSettings->ItemDropShowDelay, _lifetimeCancellation.Token()))
        co_return;

    // Only x comes from the drop. With a spawn point of (0, 5, 0) and a drop at 1.5, the fruit
    // appears at (1.5, 5, 0).
    Vec3 position = _spawningSettings->GetSpawnPoint();
    position.x = xPosition;
    co_await HandToPlayer(_itemsSpawner->SpawnItem(_nextItem, position));
}

Task<bool> ItemsSystem::HandToPlayer(Ref<GameItem> item)
{
    if (!item) {
        Log::Error("Failed to spawn item!");
        co_return false;
    }

    // Grows the fruit without activating it, so that it hangs in the hand; OnItemDropped activates
    // it later.
    co_await item->ShowItem(false, false, _lifetimeCancellation.Token());
    if (_lifetimeCancellation.IsCancelled())
        co_return false;

    SetDropItem(*item);
    co_return true;
}

void ItemsSystem::SetDropItem(GameItem& item)
{
    if (_itemAim)
        _itemAim->Owner().SetActive(true);
    MoveAim(item.GetTransform().Position().x);

    // Drawn only after the previous value has been spawned, so the preview is one ahead: with a
    // cherry in hand and grapes drawn here, the next spawn is grapes, and a new kind is drawn
    // then.
    _nextItem = _spawningSettings->GetRandomItemId();
    UIManager::Instance->GetDropPickView().SetFruitSprite(
        Core::Singleton<ItemsColors>::Instance()->GetSprite(_nextItem));
    _dropController->SetDropItem(item);
}

void ItemsSystem::MoveAim(float xPosition)
{
    if (!_itemAim)
        return;

    const Vec3 position = _itemAim->Position();
    _itemAim->SetPosition({xPosition, position.y, position.z});
}

// Takes the merge by value, since the caller's reference may be gone once this has waited. A merge
// without a second fruit is an upgrade.
Task<> ItemsSystem::ReplaceMergedItems(ItemsMergeEntity merge)
{
    const CancellationToken cancellation = _lifetimeCancellation.Token();
    const bool isUpgrade = !merge.SecondItem;
    // The second fruit goes back at once, while the first stays until the delay is over, just
    // before its successor is spawned.
    if (!isUpgrade)
        ReturnToPool(*merge.SecondItem);

    if (!co_await Delay(_itemsSettings->ItemMergeShowDelay, cancellation))
        co_return;

    ReturnToPool(*merge.FirstItem);
    const Ref<GameItem> item = _itemsSpawner->SpawnItem(merge.NewItemId, merge.MergePosition);
    if (!item)
        co_return; // The pool has said why.

    // An upgrade neither counts towards a combo nor shows the merge effect.
    if (!isUpgrade) {
        _comboTracker->TrackItemsMerge(merge.NewItemId, merge.MergePosition);
        _itemsEffectsSpawner->SpawnEffect(
            {.Position = merge.MergePosition, .EffectType = EffectType::Merge, .ItemId = merge.NewItemId});
    }

    co_await item->ShowItem(true, true, cancellation);
    // Tracked and offered for merging only at full size; ShowItem has already made it fall and
    // collide by then.
    if (!cancellation.IsCancelled())
        AddToField(*item, true);
}

void ItemsSystem::AddToField(GameItem& item, bool setSoundPlayed)
{
    _fillingTracker->TrackItem(item);
    _itemsMerger->ProcessItem(&item, setSoundPlayed);
}

void ItemsSystem::ReturnToPool(GameItem& item)
{
    // Untracked first, so that the tracker does not still hold the object when the pool gives it
    // out again.
    _fillingTracker->UntrackItem(item);
    _itemsSpawner->ReturnItem(item);
}

} // namespace Game::Scripts::Items
