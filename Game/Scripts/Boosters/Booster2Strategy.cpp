/*
 * Destroys the tapped item after spawning an effect in its place. The base class supplies the
 * target check and the shared systems.
 */
#include "Game/Scripts/Boosters/Booster2Strategy.h"

#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/Items/Core/IItemsSystem.h"
#include "Game/Scripts/Items/ItemsEffects/IItemsEffectsSpawner.h"
#include "Game/Scripts/Level/ILevelAdapter.h"

#include "Engine/Scene/Transform.h"

namespace Game::Scripts::Boosters {

using namespace Engine;

BoosterStep Booster2Strategy::UseBoosterLogic(Ref<Items::GameItem> gameItem, CancellationToken)
{
    if (IsStillTarget(gameItem)) {
        // The effect comes first because it needs the item's position and kind, which are read
        // from the item before it is destroyed.
        _itemsEffectsSpawner->SpawnEffect({
            .Position = gameItem->GetTransform().Position(),
            .EffectType = Items::EffectType::Booster2,
            .ItemId = gameItem->GetItemId(),
        });
        _itemsSystem->DestroyItem(*gameItem);
    }
    // Reported even if the target has gone, so the booster still ends.
    _levelAdapter->NotifyBoosterFinished(BoosterType::Booster_2);
    co_return Success();
}

} // namespace Game::Scripts::Boosters
