#pragma once

#include "Game/Scripts/Core/Lifecycle.h"
#include "Game/Scripts/Items/ItemsMerging/ItemsMergeEntity.h"

#include "Engine/Core/Event.h"

#include <optional>
#include <span>

namespace Game::Scripts::Items {

class MergeableItem;

/// The registry of the fruit on the field, which finds the pairs that merge. A fruit is frozen when it leaves.
class IItemsMerger : public IBindable, public Core::IResolvable, public Core::IInitializable, public Core::IDisposable {
public:
    Engine::Event<const ItemsMergeEntity&> ItemsMerged;

    /// Registers a fruit. With `setSoundPlayed` it makes no landing sound.
    virtual void ProcessItem(GameItem* gameItem, bool setSoundPlayed) = 0;

    virtual void RemoveItem(GameItem& gameItem) = 0;

    /// Lets go of a fruit for a customer, if it is interactable.
    virtual bool TryPickItem(GameItem& gameItem) = 0;

    /// Reports a merge of this fruit alone, and gives the new kind, if there is one.
    virtual std::optional<ItemId> TryUpgradeItem(GameItem& gameItem) = 0;

    /// In the order of registration. Good until a fruit comes or goes.
    virtual std::span<const Engine::Ref<MergeableItem>> GetMergeableItems() const = 0;
};

} // namespace Game::Scripts::Items
