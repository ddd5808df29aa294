#pragma once

#include "Game/Scripts/Boosters/BoosterStrategy.h"

#include "Engine/Core/Time.h"

#include <memory>

namespace Game::Scripts::Items {
class IItemsEffectsSpawner;
class IItemsSystem;
} // namespace Game::Scripts::Items

namespace Game::Scripts::Levels {
class ILevelAdapter;
}

namespace Game::Scripts::Boosters {

/// A booster that waits for a tap on a fruit, and marks all fruit meanwhile.
class TargetedBoosterStrategy : public BoosterStrategy {
public:
    BoosterStep InitializeBoosterLogic(Engine::CancellationToken cancellation) override;
    BoosterStep StartBoosterLogic(Engine::CancellationToken cancellation) override;
    void ResetBooster() override;
    void Resolve(Core::InstanceContainer& container) override;

protected:
    /// Merging goes on between the tap and the use, so the tapped fruit may be gone by then.
    bool IsStillTarget(const Engine::Ref<Items::GameItem>& item) const;

    std::shared_ptr<Items::IItemsSystem> _itemsSystem;
    std::shared_ptr<Levels::ILevelAdapter> _levelAdapter;
    std::shared_ptr<Items::IItemsEffectsSpawner> _itemsEffectsSpawner;

private:
    void SetMarkersVisible(bool visible);

    Engine::UtcTime _tapTime = Engine::UtcTime::max();
};

} // namespace Game::Scripts::Boosters
