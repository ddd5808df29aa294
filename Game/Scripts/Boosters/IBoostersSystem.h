#pragma once

#include "Game/Scripts/Boosters/BoosterType.h"
#include "Game/Scripts/Boosters/IBoosterStrategy.h"

namespace Game::Scripts::Boosters {

/// Passes each step of a booster's life to its IBoosterStrategy. A type without one gives an error.
class IBoostersSystem : public IBindable, public Core::IResolvable {
public:
    virtual BoosterStep InitializeBoosterLogic(BoosterType boosterType, Engine::CancellationToken cancellation) = 0;
    virtual BoosterStep StartBoosterLogic(BoosterType boosterType, Engine::CancellationToken cancellation) = 0;
    virtual BoosterStep UseBoosterLogic(BoosterType boosterType, Engine::Ref<Items::GameItem> gameItem,
                                        Engine::CancellationToken cancellation) = 0;
    virtual BoosterStep FinishBoosterLogic(BoosterType boosterType, Engine::CancellationToken cancellation) = 0;
    virtual void ResetBoosters() = 0;
};

} // namespace Game::Scripts::Boosters
