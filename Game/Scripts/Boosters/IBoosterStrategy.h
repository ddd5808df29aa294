#pragma once

#include "Game/Scripts/Core/Lifecycle.h"
#include "Game/Scripts/Core/Result.h"

#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace Game::Scripts::Items {
class GameItem;
}

namespace Game::Scripts::Boosters {

/// One step in a booster's life. One that has nothing to wait for is done when the call returns.
using BoosterStep = Engine::Task<Core::Result<Core::Unit>>;

/// What one booster does to the match.
class IBoosterStrategy : public Core::IResolvable {
public:
    /// It was selected.
    virtual BoosterStep InitializeBoosterLogic(Engine::CancellationToken cancellation) = 0;

    /// It was paid for, and its show begins.
    virtual BoosterStep StartBoosterLogic(Engine::CancellationToken cancellation) = 0;

    /// It takes effect, on the tapped fruit if it needs one, and reports its end to the level adapter.
    virtual BoosterStep UseBoosterLogic(Engine::Ref<Items::GameItem> gameItem,
                                        Engine::CancellationToken cancellation) = 0;

    virtual BoosterStep FinishBoosterLogic(Engine::CancellationToken cancellation) = 0;

    /// A selection was taken back.
    virtual void ResetBooster() = 0;
};

} // namespace Game::Scripts::Boosters
