/*
 * Adds only the use step; markers, tap time and dependencies come from the targeted base class.
 */
#pragma once

#include "Game/Scripts/Boosters/TargetedBoosterStrategy.h"

namespace Game::Scripts::Boosters {

/// Smashes the tapped fruit.
class Booster2Strategy final : public TargetedBoosterStrategy {
public:
    BoosterStep UseBoosterLogic(Engine::Ref<Items::GameItem> gameItem, Engine::CancellationToken cancellation) override;
};

} // namespace Game::Scripts::Boosters
