/*
 * Shows markers on all field items once the booster is selected, and hides them when it starts or
 * is reset. Starting also records the time against which the tapped item is checked before use.
 */
#include "Game/Scripts/Boosters/TargetedBoosterStrategy.h"

#include "Game/Scripts/Core/InstanceContainer.h"
#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/Items/Core/IItemsSystem.h"
#include "Game/Scripts/Items/ItemsEffects/IItemsEffectsSpawner.h"
#include "Game/Scripts/Level/ILevelAdapter.h"

namespace Game::Scripts::Boosters {

using namespace Engine;

void TargetedBoosterStrategy::Resolve(Core::InstanceContainer& container)
{
    _itemsSystem = container.Get<Items::IItemsSystem>();
    _levelAdapter = container.Get<Levels::ILevelAdapter>();
    _itemsEffectsSpawner = container.Get<Items::IItemsEffectsSpawner>();
}

BoosterStep TargetedBoosterStrategy::InitializeBoosterLogic(CancellationToken)
{
    SetMarkersVisible(true);
    return Done();
}

BoosterStep TargetedBoosterStrategy::StartBoosterLogic(CancellationToken)
{
    // Must be set before IsStillTarget is asked; until the first start it holds the largest
    // possible time.
    _tapTime = Time::UtcNow();
    SetMarkersVisible(false);
    return Done();
}

void TargetedBoosterStrategy::ResetBooster()
{
    SetMarkersVisible(false);
}

// The null test comes first, as the item may have been destroyed since the tap.
bool TargetedBoosterStrategy::IsStillTarget(const Ref<Items::GameItem>& item) const
{
    return item && item->IsOnFieldSince(_tapTime);
}

// Reaches only items on the field now; one that arrives later keeps its own marker state.
void TargetedBoosterStrategy::SetMarkersVisible(bool visible)
{
    for (Items::GameItem& item : _itemsSystem->GetAllFieldItems())
        item.SetTargetVisible(visible);
}

} // namespace Game::Scripts::Boosters
