#pragma once

#include "Game/Scripts/Items/ItemsEffects/IItemsEffectsSpawner.h"

#include "Engine/Core/Ref.h"

#include <memory>

namespace Game::Scripts::Levels {
class LevelComponents;
}

namespace Game::Scripts::Items {

class ItemsEffectsPrototypes;

/// Puts its effects under the level's root, so that they go with the level.
class ItemsEffectsSpawner final : public Engine::Object, public IItemsEffectsSpawner {
public:
    void SpawnEffect(ItemEffectSpawningDataEntity spawningDataEntity) override;

    void Resolve(Core::InstanceContainer& container) override;

private:
    std::shared_ptr<ItemsEffectsPrototypes> _itemsEffectsPrototypes;
    Engine::Ref<Levels::LevelComponents> _levelComponents;
};

} // namespace Game::Scripts::Items
