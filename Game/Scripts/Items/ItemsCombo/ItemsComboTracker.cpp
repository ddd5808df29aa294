/*
 * Turns a stream of merges into a running count and asks for a combo effect when the settings have
 * an entry for that count. Resolve must run first, since each merge reads the settings.
 */
#include "Game/Scripts/Items/ItemsCombo/ItemsComboTracker.h"

#include "Game/Scripts/Core/InstanceContainer.h"
#include "Game/Scripts/Items/ItemsCombo/ItemsComboSettings.h"
#include "Game/Scripts/Items/ItemsEffects/IItemsEffectsSpawner.h"

#include "Engine/Core/Log.h"

namespace Game::Scripts::Items {

using namespace Engine;

void ItemsComboTracker::Resolve(Core::InstanceContainer& container)
{
    _itemsComboSettings = container.Get<ItemsComboSettings>();
    _itemsEffectsSpawner = container.Get<IItemsEffectsSpawner>();
}

void ItemsComboTracker::TrackItemsMerge(ItemId mergedItem, Vec3 mergePosition)
{
    const UtcTime now = Time::UtcNow();
    // With a delay of 1000 ms, merges at 0, 800 and 1700 ms count 1, 2, 3, and one at 3000 ms
    // starts again at 1. A gap of exactly the delay still counts.
    _currentCombo = _lastMergeTime + _itemsComboSettings->GetComboDelay() >= now ? _currentCombo + 1 : 1;
    _lastMergeTime = now;

    const ItemComboSettings* combo = _itemsComboSettings->TryGetComboSettings(_currentCombo);
    if (!combo)
        return;

    Log::Info("Playing combo: {}", _currentCombo);
    _itemsEffectsSpawner->SpawnEffect({
        .Position = mergePosition,
        .EffectType = EffectType::Combo,
        .ItemId = mergedItem,
        .StringParam1 = combo->text,
        .CustomSound = combo->sound,
    });
}

} // namespace Game::Scripts::Items
