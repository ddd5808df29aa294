/*
 * Builds the success result and the already finished step that the concrete strategies share.
 */
#include "Game/Scripts/Boosters/BoosterStrategy.h"

namespace Game::Scripts::Boosters {

BoosterStrategy::Outcome BoosterStrategy::Success()
{
    return Outcome::FromValue(Core::Unit::Default());
}

BoosterStep BoosterStrategy::Done()
{
    co_return Success();
}

} // namespace Game::Scripts::Boosters
