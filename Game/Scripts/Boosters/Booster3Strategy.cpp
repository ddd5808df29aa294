/*
 * Upgrades the tapped item, spawns an effect for its new kind and reports the booster's end after
 * a short pause. The target is checked once, before the upgrade, and is not touched after the
 * wait.
 */
#include "Game/Scripts/Boosters/Booster3Strategy.h"

#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/Items/Core/IItemsSystem.h"
#include "Game/Scripts/Items/ItemsEffects/IItemsEffectsSpawner.h"
#include "Game/Scripts/Level/ILevelAdapter.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Waits.h"

namespace Game::Scripts::Boosters {

using namespace Engine;

static constexpr float DURATION_SECONDS = 0.1f;

BoosterStep Booster3Strategy::UseBoosterLogic(Ref<Items::GameItem> gameItem, CancellationToken cancellation)
{
    if (IsStillTarget(gameItem)) {
        // The effect gets the kind returned here, not the one the item had when tapped.
        const Items::ItemId newItemId = _itemsSystem->UpgradeItem(*gameItem);
        _itemsEffectsSpawner->SpawnEffect({
            .Position = gameItem->GetTransform().Position(),
            .EffectType = Items::EffectType::Booster3,
            .ItemId = newItemId,
        });
    }
    // The pause also runs when the target has gone. If cancelled, no end is reported.
    if (!co_await Delay(DURATION_SECONDS, cancellation))
        co_return Outcome::Cancelled();

    _levelAdapter->NotifyBoosterFinished(BoosterType::Booster_3);
    co_return Success();
}

} // namespace Game::Scripts::Boosters
