/*
 * Turns an effect request into a playing effect. Resolve fetches the prototypes and the level
 * components once and must run before the first SpawnEffect, which picks a template, instantiates
 * it, parents it and plays it.
 */
#include "Game/Scripts/Items/ItemsEffects/ItemsEffectsSpawner.h"

#include "Game/Scripts/Core/InstanceContainer.h"
#include "Game/Scripts/Items/ItemsEffects/ItemsEffectsPrototypes.h"
#include "Game/Scripts/Level/LevelComponents.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Items {

using namespace Engine;

void ItemsEffectsSpawner::Resolve(Core::InstanceContainer& container)
{
    _itemsEffectsPrototypes = container.Get<ItemsEffectsPrototypes>();
    _levelComponents = container.Get<Levels::LevelComponents>().get();
}

// The request is taken by value and handed to PlayEffect as a mutable reference, so what an effect
// changes in it stays in this copy.
void ItemsEffectsSpawner::SpawnEffect(ItemEffectSpawningDataEntity spawningDataEntity)
{
    const Template<ItemEffect> prototype =
        _itemsEffectsPrototypes->GetEffect(spawningDataEntity.ItemId, spawningDataEntity.EffectType);
    if (!prototype) {
        Log::Error("Failed to find effect with type {} for item {}", NameOf(spawningDataEntity.EffectType),
                   NameOf(spawningDataEntity.ItemId));
        return;
    }

    ItemEffect& effect = prototype.InstantiateAt(spawningDataEntity.Position);
    effect.GetTransform().SetParent(&_levelComponents->LevelRoot());
    effect.PlayEffect(spawningDataEntity);
}

} // namespace Game::Scripts::Items
