/*
 * Holds the counting state that the derived counters test through IsCounting, and passes the cheat
 * panel's switch on to them.
 */
#include "Game/Scripts/Gameplay/LevelCounter.h"

#include "Game/Scripts/Cheats/EzCheats.h"

namespace Game::Scripts::Gameplay {

void LevelCounter::StartCounting(bool loseConditionReachable)
{
    _levelIsOver = false;
    _unlimitedMovesForLevel = !loseConditionReachable;
}

void LevelCounter::FollowCheats(const std::function<void(bool)>& handler)
{
    _cheats = Cheats::EzCheats::Instance;
    if (!_cheats)
        return;

    _cheatsSubscription = _cheats->UnlimitedMovesUpdated.Subscribe(this, handler);
    // Subscribing reports only later changes, so the present value is handed over here, before
    // FollowCheats returns.
    handler(_cheats->UnlimitedMoves());
}

void LevelCounter::OnDestroy()
{
    if (_cheats)
        _cheats->UnlimitedMovesUpdated.Unsubscribe(_cheatsSubscription);
}

} // namespace Game::Scripts::Gameplay
