/*
 * Fires an effect at every item of the lowest kind on the field, waits for the shots to fly, then
 * destroys those targets that are still there. The UI is locked and the field's bodies are made
 * kinematic before the targets are picked. Flight time and waiting time come from the same
 * setting, which keeps the shots and the removal together.
 */
#include "Game/Scripts/Boosters/Booster4Strategy.h"

#include "Game/Scripts/Core/InstanceContainer.h"
#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/Items/Core/IItemsSystem.h"
#include "Game/Scripts/Items/Core/ItemsSettings.h"
#include "Game/Scripts/Items/ItemsEffects/IItemsEffectsSpawner.h"
#include "Game/Scripts/Level/ILevelAdapter.h"
#include "Game/Scripts/Level/LevelComponents.h"

#include "Engine/Physics/Body.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Waits.h"

namespace Game::Scripts::Boosters {

using namespace Engine;

using namespace Items;

void Booster4Strategy::Resolve(Core::InstanceContainer& container)
{
    _levelAdapter = container.Get<Levels::ILevelAdapter>();
    _itemsSystem = container.Get<IItemsSystem>();
    _itemsEffectsSpawner = container.Get<IItemsEffectsSpawner>();
    _levelComponents = container.Get<Levels::LevelComponents>().get();
    _itemsSettings = container.Get<ItemsSettings>();
}

BoosterStep Booster4Strategy::UseBoosterLogic(Ref<GameItem>, CancellationToken cancellation)
{
    _levelAdapter->SetUiLock(true);
    // Each shot keeps the position its target had at launch, so the field must be still before the
    // first shot.
    SetFieldFrozen(true);

    // Taken before the wait, so that the check below refers to the moment of firing.
    const UtcTime shotTime = Time::UtcNow();
    const std::vector<Ref<GameItem>> targets = FindSmallestItems();
    for (const Ref<GameItem>& target : targets)
        ShootAt(*target);

    // With no targets the wait is skipped and the booster finishes at once.
    if (!targets.empty() && !co_await Delay(_itemsSettings->Booster4DurationSeconds, cancellation)) {
        _levelAdapter->SetUiLock(false);
        co_return Outcome::Cancelled();
    }

    // Fruit that was still growing is not frozen, and may have merged with a target meanwhile.
    for (const Ref<GameItem>& target : targets) {
        // A target may be destroyed during the wait, so the reference is tested before the item is
        // asked anything.
        if (target && target->IsOnFieldSince(shotTime))
            _itemsSystem->DestroyItem(*target);
    }
    SetFieldFrozen(false);
    _levelAdapter->NotifyBoosterFinished(BoosterType::Booster_4);
    _levelAdapter->SetUiLock(false);
    co_return Success();
}

std::vector<Ref<GameItem>> Booster4Strategy::FindSmallestItems() const
{
    // A list of its own, so narrowing it here, or destroying items while walking it later, does
    // not disturb this vector.
    std::vector<Ref<GameItem>> items = _itemsSystem->GetAllFieldItems().ToList();
    // The search starts from this kind and only goes down, relying on the order of the ItemId
    // values. For items ranked 3, 1, 5 and 1 it ends at 1, and the two items of that rank remain.
    // An empty field gives an empty list.
    ItemId smallest = ItemId::Watemelon;
    for (const Ref<GameItem>& item : items)
        smallest = std::min(smallest, item->GetItemId());
    std::erase_if(items, [smallest](const Ref<GameItem>& item) { return item->GetItemId() != smallest; });
    return items;
}

void Booster4Strategy::SetFieldFrozen(bool frozen)
{
    // Works on the items that are on the field at the time of the call. A kinematic body is not
    // moved by forces or gravity.
    for (const GameItem& item : _itemsSystem->GetAllFieldItems())
        item.Rigidbody()->SetKinematic(frozen);
}

void Booster4Strategy::ShootAt(const GameItem& target)
{
    _itemsEffectsSpawner->SpawnEffect({
        .Position = _levelComponents->GetEffectRoot(EffectType::Booster4)->Position(),
        .EffectType = EffectType::Booster4,
        .Destination = target.GetTransform().Position(),
        .ItemId = target.GetItemId(),
        .FloatParam1 = _itemsSettings->Booster4DurationSeconds,
        .SelfDestroy = _itemsSettings->Booster4DurationSeconds,
        .Ease1 = _itemsSettings->Booster4Ease,
    });
}

} // namespace Game::Scripts::Boosters
