/*
 * Creates one strategy per booster type and sends each call to the one registered for the given
 * type. The four step methods differ only in the strategy method they name; Dispatch does the
 * lookup and the error handling for all of them. Resolving and resetting go to every strategy
 * instead.
 */
#include "Game/Scripts/Boosters/BoostersSystem.h"

#include "Game/Scripts/Boosters/Booster1Strategy.h"
#include "Game/Scripts/Boosters/Booster2Strategy.h"
#include "Game/Scripts/Boosters/Booster3Strategy.h"
#include "Game/Scripts/Boosters/Booster4Strategy.h"

#include "Engine/Core/Names.h"

namespace Game::Scripts::Boosters {

using namespace Engine;

// A new booster needs an entry here, or its steps return an error.
BoostersSystem::BoostersSystem()
    : _boosterStrategies{
          {BoosterType::Booster_1, std::make_shared<Booster1Strategy>()},
          {BoosterType::Booster_2, std::make_shared<Booster2Strategy>()},
          {BoosterType::Booster_3, std::make_shared<Booster3Strategy>()},
          {BoosterType::Booster_4, std::make_shared<Booster4Strategy>()},
      }
{
}

// Must run before any step or reset, because the strategies use the systems they take from the
// container without checking them.
void BoostersSystem::Resolve(Core::InstanceContainer& container)
{
    for (const auto& [type, strategy] : _boosterStrategies)
        strategy->Resolve(container);
}

// Finds the strategy and calls the member function given as step on it, which still picks the
// override of the concrete class. The arguments are taken by value, so they stay alive in the
// coroutine while the step is awaited. BoosterType::None has no entry and so yields an error
// result rather than a call.
template <class Step, class... Arguments>
BoosterStep BoostersSystem::Dispatch(BoosterType boosterType, Step step, Arguments... arguments)
{
    const auto entry = _boosterStrategies.find(boosterType);
    if (entry == _boosterStrategies.end())
        co_return Core::Result<Core::Unit>::FromError("Failed to get strategy for booster: " + NameOf(boosterType));
    co_return co_await std::invoke(step, *entry->second, arguments...);
}

BoosterStep BoostersSystem::InitializeBoosterLogic(BoosterType boosterType, CancellationToken cancellation)
{
    return Dispatch(boosterType, &IBoosterStrategy::InitializeBoosterLogic, cancellation);
}

BoosterStep BoostersSystem::StartBoosterLogic(BoosterType boosterType, CancellationToken cancellation)
{
    return Dispatch(boosterType, &IBoosterStrategy::StartBoosterLogic, cancellation);
}

BoosterStep BoostersSystem::UseBoosterLogic(BoosterType boosterType, Ref<Items::GameItem> gameItem,
                                            CancellationToken cancellation)
{
    return Dispatch(boosterType, &IBoosterStrategy::UseBoosterLogic, gameItem, cancellation);
}

BoosterStep BoostersSystem::FinishBoosterLogic(BoosterType boosterType, CancellationToken cancellation)
{
    return Dispatch(boosterType, &IBoosterStrategy::FinishBoosterLogic, cancellation);
}

// Resets all strategies, so the caller need not know which booster was selected. For those that
// mark targets this hides the markers.
void BoostersSystem::ResetBoosters()
{
    for (const auto& [type, strategy] : _boosterStrategies)
        strategy->ResetBooster();
}

} // namespace Game::Scripts::Boosters
