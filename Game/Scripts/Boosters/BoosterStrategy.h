#pragma once

#include "Game/Scripts/Boosters/IBoosterStrategy.h"

#include "Engine/Core/Object.h"

namespace Game::Scripts::Boosters {

/// The base of the strategies: every step but the use succeeds without doing anything.
class BoosterStrategy : public Engine::Object, public IBoosterStrategy {
public:
    BoosterStep InitializeBoosterLogic(Engine::CancellationToken) override { return Done(); }
    BoosterStep StartBoosterLogic(Engine::CancellationToken) override { return Done(); }
    BoosterStep FinishBoosterLogic(Engine::CancellationToken) override { return Done(); }
    void ResetBooster() override {}

protected:
    using Outcome = Core::Result<Core::Unit>;

    static Outcome Success();

    /// A step that has already succeeded.
    static BoosterStep Done();
};

} // namespace Game::Scripts::Boosters
