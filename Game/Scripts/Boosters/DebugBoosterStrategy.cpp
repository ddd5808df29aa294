/*
 * Imitates a booster's use with two log lines and a two-second wait between them. A cancelled wait
 * skips the second line and gives a cancelled result.
 */
#include "Game/Scripts/Boosters/DebugBoosterStrategy.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Tasks/Waits.h"

namespace Game::Scripts::Boosters {

using namespace Engine;

static constexpr float DURATION_SECONDS = 2;

BoosterStep DebugBoosterStrategy::UseBoosterLogic(Ref<Items::GameItem>, CancellationToken cancellation)
{
    Log::Info("StartUsingBooster {}", NameOf(_boosterType));
    if (!co_await Delay(DURATION_SECONDS, cancellation))
        co_return Outcome::Cancelled();

    Log::Info("EndUsingBooster {}", NameOf(_boosterType));
    co_return Success();
}

} // namespace Game::Scripts::Boosters
