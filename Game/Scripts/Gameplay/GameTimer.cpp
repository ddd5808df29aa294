/*
 * Counts a level's seconds down and shows them through the UI timer. InitForLevel sets the time
 * and starts the count, Update takes off each frame's delta, and at zero it stops the count before
 * raising NoTimeLeftEvent, so a countdown raises it once. Unlimited time, from the level or the
 * cheat panel, pauses Update without losing the seconds left.
 */
#include "Game/Scripts/Gameplay/GameTimer.h"

#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/UITimer.h"

#include "Engine/Core/Time.h"
#include "Engine/Data/Type.h"

namespace Game::Scripts::Gameplay {

using namespace Engine;

static const Registration<GameTimer> REGISTRATION;

void GameTimer::Describe(Type<GameTimer>& type)
{
    type.Field("uiMovesTracker", &GameTimer::_uiMovesTracker).Method("AddTime", &GameTimer::AddTime);
}

void GameTimer::OnCreate()
{
    Instance = this;
}

void GameTimer::OnStart()
{
    FollowCheats(std::bind_front(&GameTimer::UpdateUnlimitedTime, this));
}

void GameTimer::InitForLevel(int seconds, bool timeVisible, bool loseConditionReachable)
{
    _secondsLeft = static_cast<float>(seconds);
    // Must come before the UI calls, since IsUnlimited reads the flag set here.
    StartCounting(loseConditionReachable);

    _uiMovesTracker->Initialize(seconds);
    _uiMovesTracker->UpdateVisibility(timeVisible);
    _uiMovesTracker->UpdateUnlimitedMoves(IsUnlimited());
    _uiMovesTracker->UpdateTimeLeft(_secondsLeft);
}

void GameTimer::StopAndHide()
{
    StopCounting();
    _uiMovesTracker->UpdateVisibility(false);
}

void GameTimer::Update()
{
    if (!IsCounting())
        return;
    // Clamped so that a long frame ends on 0: 0.01 s left less a delta of 0.02 s gives 0, not
    // -0.01.
    SetSecondsLeft(std::max(0.0f, _secondsLeft - Time::Delta()));
    if (_secondsLeft > 0)
        return;

    // Stopped before the event, so a handler that calls InitForLevel keeps its new countdown
    // running.
    StopCounting();
    _uiMovesTracker->BounceOnNoTime();
    NoTimeLeftEvent.Raise();
}

void GameTimer::AddTime()
{
    const int extra = Settings::SettingsFacade::Instance()->GetGameSettings().ExtraTimePerBoost();
    // The callback adds to the time left when it runs, not at the call: 10 s left, an extra of 15
    // and 2 s of counting in between give 23.
    _uiMovesTracker->BoostTime(
        extra, [self = Ref(this), extra] { self->SetSecondsLeft(self->_secondsLeft + static_cast<float>(extra)); });
}

void GameTimer::SetSecondsLeft(float seconds)
{
    _secondsLeft = seconds;
    _uiMovesTracker->UpdateTimeLeft(seconds);
}

void GameTimer::UpdateUnlimitedTime(bool unlimited)
{
    SetUnlimitedFromCheats(unlimited);
    _uiMovesTracker->UpdateUnlimitedMoves(IsUnlimited());
}

} // namespace Game::Scripts::Gameplay
