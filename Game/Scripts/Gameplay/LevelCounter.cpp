#include "Game/Scripts/Gameplay/LevelCounter.h"

#include "Game/Scripts/Cheats/EzCheats.h"

namespace Game::Scripts::Gameplay {

void LevelCounter::OnStart()
{
    _cheats = Cheats::EzCheats::Instance;
    if (!_cheats)
        return;
    _cheats->UnlimitedMovesUpdated.Subscribe(this, &LevelCounter::UpdateUnlimitedMoves);
    UpdateUnlimitedMoves(_cheats->UnlimitedMoves());
}

void LevelCounter::OnDestroy()
{
    if (_cheats)
        _cheats->UnlimitedMovesUpdated.Unsubscribe(this, &LevelCounter::UpdateUnlimitedMoves);
}

void LevelCounter::StartCounting(bool visible, bool loseConditionReachable)
{
    _levelIsOver = false;
    _unlimitedMovesForLevel = !loseConditionReachable;
    SetViewVisible(visible);
    SetViewUnlimited(IsUnlimited());
}

void LevelCounter::StopAndHide()
{
    StopCounting();
    SetViewVisible(false);
}

void LevelCounter::UpdateUnlimitedMoves(bool unlimited)
{
    _unlimitedMovesFromCheats = unlimited;
    SetViewUnlimited(IsUnlimited());
}

} // namespace Game::Scripts::Gameplay
