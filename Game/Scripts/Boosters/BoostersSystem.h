/*
 * Declares the system that maps booster types to strategies and forwards each step through one
 * private template. The strategies are created with the system but get their dependencies only in
 * Resolve.
 */
#pragma once

#include "Game/Scripts/Boosters/IBoostersSystem.h"

#include "Engine/Core/Object.h"

#include <map>
#include <memory>

namespace Game::Scripts::Boosters {

/// Owns the four boosters' strategies for one level.
class BoostersSystem final : public Engine::Object, public IBoostersSystem {
public:
    BoostersSystem();

    BoosterStep InitializeBoosterLogic(BoosterType boosterType, Engine::CancellationToken cancellation) override;
    BoosterStep StartBoosterLogic(BoosterType boosterType, Engine::CancellationToken cancellation) override;
    BoosterStep UseBoosterLogic(BoosterType boosterType, Engine::Ref<Items::GameItem> gameItem,
                                Engine::CancellationToken cancellation) override;
    BoosterStep FinishBoosterLogic(BoosterType boosterType, Engine::CancellationToken cancellation) override;
    void ResetBoosters() override;

    void Resolve(Core::InstanceContainer& container) override;

private:
    // Defined in the source file, which is enough because only this class's own methods there use
    // it.
    template <class Step, class... Arguments>
    BoosterStep Dispatch(BoosterType boosterType, Step step, Arguments... arguments);

    // Filled in the constructor and not changed afterwards, so lookups need no check for a null
    // strategy.
    std::map<BoosterType, std::shared_ptr<IBoosterStrategy>> _boosterStrategies;
};

} // namespace Game::Scripts::Boosters
