#pragma once

#include "Game/Scripts/Core/Lifecycle.h"
#include "Game/Scripts/Items/Core/ItemId.h"

#include "Engine/Core/Ref.h"

#include <deque>
#include <map>

namespace Game::Scripts::Items {

class GameItem;

/// Spare fruit, so that nothing is instantiated during play.
class IItemsPool : public IBindable {
public:
    using Stock = std::map<ItemId, std::deque<Engine::Ref<GameItem>>>;

    /// An inactive, reset fruit: the one that has waited longest, or a new one. Null for a kind without a template.
    virtual GameItem* GetItem(ItemId itemId) = 0;

    /// Takes a fruit back. It must not be in the pool already.
    virtual void ReleaseItem(GameItem& gameItem) = 0;

    /// Destroys a fruit, if it is still there.
    virtual void ForceReleaseItem(const Engine::Ref<GameItem>& gameItem) = 0;

    virtual void DestroyAll() = 0;

    virtual const Stock& PooledItems() const = 0;
};

} // namespace Game::Scripts::Items
