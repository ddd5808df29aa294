/*
 * Declares a booster that picks its own targets and so ignores the tapped item. The private
 * helpers are used in the order freeze, find, shoot, and the freeze is lifted after the targets
 * are removed.
 */
#pragma once

#include "Game/Scripts/Boosters/BoosterStrategy.h"

#include <memory>
#include <vector>

namespace Game::Scripts::Items {
class IItemsEffectsSpawner;
class IItemsSystem;
class ItemsSettings;
} // namespace Game::Scripts::Items

namespace Game::Scripts::Levels {
class ILevelAdapter;
class LevelComponents;
} // namespace Game::Scripts::Levels

namespace Game::Scripts::Boosters {

/// Removes all fruit of the smallest kind, holding the field still while its shots fly.
class Booster4Strategy final : public BoosterStrategy {
public:
    BoosterStep UseBoosterLogic(Engine::Ref<Items::GameItem> gameItem, Engine::CancellationToken cancellation) override;
    void Resolve(Core::InstanceContainer& container) override;

private:
    // Gives all items that share the lowest kind, or none for an empty field.
    std::vector<Engine::Ref<Items::GameItem>> FindSmallestItems() const;
    void SetFieldFrozen(bool frozen);
    // Only spawns the effect; the target itself is destroyed later by the use step.
    void ShootAt(const Items::GameItem& target);

    std::shared_ptr<Levels::ILevelAdapter> _levelAdapter;
    std::shared_ptr<Items::IItemsSystem> _itemsSystem;
    std::shared_ptr<Items::IItemsEffectsSpawner> _itemsEffectsSpawner;
    // Supplies the point from which the shots start.
    Engine::Ref<Levels::LevelComponents> _levelComponents;
    std::shared_ptr<Items::ItemsSettings> _itemsSettings;
};

} // namespace Game::Scripts::Boosters
