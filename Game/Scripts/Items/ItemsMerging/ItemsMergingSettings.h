#pragma once

#include "Game/Scripts/Core/Lifecycle.h"
#include "Game/Scripts/Items/Core/ItemId.h"

#include "Engine/Data/Asset.h"

#include <optional>
#include <vector>

namespace Game::Scripts::Items {

struct ItemMergeSettings {
    static void Describe(Engine::Type<ItemMergeSettings>& type);

    ItemId mergeFrom = ItemId::None;
    ItemId mergeTo = ItemId::None;
};

/// Which kind merges into which.
class ItemsMergingSettings final : public Engine::Asset, public IBindable {
public:
    static void Describe(Engine::Type<ItemsMergingSettings>& type);

    /// Where the new fruit appears: 0 at the upper of the two, 1 at the lower.
    float NewItemSpawnPosition() const { return _newItemSpawnPosition; }
    void SetNewItemSpawnPosition(float position) { _newItemSpawnPosition = position; }

    /// What two of this kind become; nothing for a kind that never merges.
    std::optional<ItemId> TryMergeItem(ItemId itemId) const;

private:
    std::vector<ItemMergeSettings> _mergeSettings;
    float _newItemSpawnPosition = 0;
};

} // namespace Game::Scripts::Items
