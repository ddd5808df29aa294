/*
 * Registers fruit, listens to their contacts and decides which touching pairs merge. ProcessItem
 * gives a fruit a MergeableItem and subscribes to it; a contact then reaches OnItemCollided, which
 * filters it, and TryMergeItems, which compares the two kinds. Whether a fruit is removed, picked,
 * upgraded or merged, it leaves through ResetItem, so the registries and the remembered pairs stay
 * in step. ItemsMerged is raised after that, and no new fruit is made here.
 */
#include "Game/Scripts/Items/ItemsMerging/ItemsMerger.h"

#include "Game/Scripts/Core/InstanceContainer.h"
#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/Items/ItemsMerging/ItemsMergingSettings.h"
#include "Game/Scripts/Items/ItemsMerging/MergeableItem.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Items {

using namespace Engine;

void ItemsMerger::Resolve(Core::InstanceContainer& container)
{
    _settings = container.Get<ItemsMergingSettings>();
}

void ItemsMerger::Dispose()
{
    // The components stay on their fruit, and a level that was only disabled may be enabled again.
    for (const Ref<MergeableItem>& item : _itemsInOrder) {
        if (item)
            item->ItemCollided.Unsubscribe(this, &ItemsMerger::OnItemCollided);
    }
    _itemsMap.clear();
    _itemsInOrder.clear();
}

void ItemsMerger::ProcessItem(GameItem* gameItem, bool setSoundPlayed)
{
    if (!gameItem) {
        Log::Error("Can't process null item!");
        return;
    }
    if (FindRegistered(gameItem->InstanceId())) {
        Log::Error("Trying to process item {} second time!", gameItem->InstanceId());
        return;
    }

    MergeableItem& item = gameItem->Owner().Add<MergeableItem>();
    item.Setup(*gameItem);
    item.ItemCollided.Subscribe(this, &ItemsMerger::OnItemCollided);
    if (setSoundPlayed)
        item.SetSoundPlayed();
    _itemsMap.emplace(gameItem->InstanceId(), item);
    _itemsInOrder.emplace_back(item);
}

void ItemsMerger::RemoveItem(GameItem& gameItem)
{
    if (MergeableItem* item = FindRegistered(gameItem.InstanceId()))
        ResetItem(*item);
    else
        Log::Error("Trying to remove non mergable item.");
}

bool ItemsMerger::TryPickItem(GameItem& gameItem)
{
    MergeableItem* item = FindRegistered(gameItem.InstanceId());
    if (!item) {
        Log::Error("Trying to pick non mergable item.");
        return false;
    }
    if (!gameItem.IsInteractable())
        return false;

    ResetItem(*item);
    return true;
}

std::optional<ItemId> ItemsMerger::TryUpgradeItem(GameItem& gameItem)
{
    MergeableItem* item = FindRegistered(gameItem.InstanceId());
    if (!item) {
        Log::Error("Failed to force merge item.{}", NameOf(gameItem.GetItemId()));
        return std::nullopt;
    }

    // A fruit is let go only if its kind has a successor; otherwise nothing changes and it stays
    // registered.
    const std::optional<ItemId> newItemId = _settings->TryMergeItem(gameItem.GetItemId());
    if (newItemId) {
        ResetItem(*item);
        ItemsMerged.Raise(
            {.FirstItem = gameItem, .NewItemId = *newItemId, .MergePosition = gameItem.GetTransform().Position()});
    }
    return newItemId;
}

void ItemsMerger::OnItemCollided(GameItem& firstItem, int secondId)
{
    if (!firstItem.IsInteractable())
        return;

    const int firstId = firstItem.InstanceId();
    MergeableItem* first = FindRegistered(firstId);
    if (!first) {
        Log::Error("Trying to merge unknown item! {}", firstId);
        return;
    }

    // Both fruit may report the same touch. Ordering the ids makes the two reports one key: 12
    // hitting 7 and 7 hitting 12 both give {7, 12}.
    const ProcessedCollision collision{{std::min(firstId, secondId), std::max(firstId, secondId)}};
    if (_processedCollisions.contains(collision))
        return;

    MergeableItem* second = FindRegistered(secondId);
    // Only a failed pair is remembered. A merged pair has just been unregistered, and an unknown
    // second id is left open, so the pair can still be examined once that fruit is registered.
    if (second && !TryMergeItems(*first, *second))
        _processedCollisions.insert(collision);
}

bool ItemsMerger::TryMergeItems(MergeableItem& hitItem, MergeableItem& wasHitItem)
{
    const bool hitIsUpper = hitItem.GetTransform().Position().y > wasHitItem.GetTransform().Position().y;
    MergeableItem& upper = hitIsUpper ? hitItem : wasHitItem;
    MergeableItem& lower = hitIsUpper ? wasHitItem : hitItem;

    const ItemId itemId = upper.GetGameItem().GetItemId();
    const std::optional<ItemId> newItemId = _settings->TryMergeItem(itemId);
    if (!newItemId || lower.GetGameItem().GetItemId() != itemId) {
        // At most one of the two makes its landing sound: the lower gets its turn only when the
        // upper has none to make.
        if (!upper.TryPlaySound())
            lower.TryPlaySound();
        return false;
    }

    // Worked out before the components are destroyed. With the upper at y 4, the lower at y 2 and
    // a setting of 0.25, the result is y 3.5.
    const Vec3 position = Lerp(upper.GetTransform().Position(), lower.GetTransform().Position(),
                               Clamp01(_settings->NewItemSpawnPosition()));
    ResetItem(upper);
    ResetItem(lower);
    ItemsMerged.Raise({upper.GetGameItem(), lower.GetGameItem(), *newItemId, position});
    return true;
}

void ItemsMerger::ResetItem(MergeableItem& item)
{
    const int id = item.GetGameItem().InstanceId();
    // Forgets the pairs with this fruit, so that it is examined afresh if it is registered again
    // under the same id, as a pooled fruit may be.
    std::erase_if(_processedCollisions, [id](const ProcessedCollision& collision) {
        return collision.MergedItems[0] == id || collision.MergedItems[1] == id;
    });
    _itemsMap.erase(id);
    std::erase(_itemsInOrder, Ref<MergeableItem>(item));

    item.GetGameItem().DeactivateInteraction();
    // A contact that still arrives before the component is gone is dropped by its IsEnabled check.
    item.SetEnabled(false);
    item.Destroy();
}

MergeableItem* ItemsMerger::FindRegistered(int instanceId) const
{
    const auto entry = _itemsMap.find(instanceId);
    return entry == _itemsMap.end() ? nullptr : entry->second.Get();
}

} // namespace Game::Scripts::Items
