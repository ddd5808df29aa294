#pragma once

#include "Game/Scripts/Items/ItemsCombo/IItemsComboTracker.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"

#include <memory>

namespace Game::Scripts::Items {

class IItemsEffectsSpawner;
class ItemsComboSettings;

/// The window slides: it is measured from the previous merge, not from the combo's first.
class ItemsComboTracker final : public Engine::Object, public IItemsComboTracker {
public:
    void TrackItemsMerge(ItemId mergedItem, Engine::Vec3 mergePosition) override;

    void Resolve(Core::InstanceContainer& container) override;
    void Dispose() override {}

private:
    std::shared_ptr<ItemsComboSettings> _itemsComboSettings;
    std::shared_ptr<IItemsEffectsSpawner> _itemsEffectsSpawner;
    int _currentCombo = 0;
    Engine::UtcTime _lastMergeTime;
};

} // namespace Game::Scripts::Items
