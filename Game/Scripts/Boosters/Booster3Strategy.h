#pragma once

#include "Game/Scripts/Boosters/TargetedBoosterStrategy.h"

namespace Game::Scripts::Boosters {

/// Turns the tapped fruit into the next kind. It is spent even on a kind that has none.
class Booster3Strategy final : public TargetedBoosterStrategy {
public:
    BoosterStep UseBoosterLogic(Engine::Ref<Items::GameItem> gameItem, Engine::CancellationToken cancellation) override;
};

} // namespace Game::Scripts::Boosters
