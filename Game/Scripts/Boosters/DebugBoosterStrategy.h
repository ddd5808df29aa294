#pragma once

#include "Game/Scripts/Boosters/BoosterStrategy.h"
#include "Game/Scripts/Boosters/BoosterType.h"

namespace Game::Scripts::Boosters {

/// Stands in for a booster under development: it only logs, and never reports its end.
class DebugBoosterStrategy final : public BoosterStrategy {
public:
    explicit DebugBoosterStrategy(BoosterType boosterType) : _boosterType(boosterType) {}

    BoosterStep UseBoosterLogic(Engine::Ref<Items::GameItem> gameItem, Engine::CancellationToken cancellation) override;
    void Resolve(Core::InstanceContainer&) override {}

private:
    BoosterType _boosterType;
};

} // namespace Game::Scripts::Boosters
