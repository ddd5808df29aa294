#include "Game/Scripts/Gameplay/GameTimer.h"

#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/UITimer.h"

#include "Engine/Core/Time.h"
#include "Engine/Data/Type.h"

using namespace Engine;

namespace Game::Scripts::Gameplay {

static const Registration<GameTimer> REGISTRATION;

void GameTimer::Describe(Type<GameTimer>& type)
{
    type.Field("uiMovesTracker", &GameTimer::_uiMovesTracker).Method("AddTime", &GameTimer::AddTime);
}

void GameTimer::OnCreate()
{
    Instance = this;
}

void GameTimer::InitForLevel(int seconds, bool timeVisible, bool loseConditionReachable)
{
    _uiMovesTracker->Initialize(seconds);
    StartCounting(timeVisible, loseConditionReachable);
    SetSecondsLeft(static_cast<float>(seconds));
}

void GameTimer::Update()
{
    if (!IsCounting())
        return;
    SetSecondsLeft(std::max(0.0f, _secondsLeft - Time::Delta()));
    if (_secondsLeft > 0)
        return;

    StopCounting();
    _uiMovesTracker->BounceOnNoTime();
    NoTimeLeftEvent.Raise();
}

void GameTimer::AddTime()
{
    const int extra = Settings::SettingsFacade::Instance()->GetGameSettings().ExtraTimePerBoost();
    _uiMovesTracker->BoostTime(
        extra, [self = Ref(this), extra] { self->SetSecondsLeft(self->_secondsLeft + static_cast<float>(extra)); });
}

void GameTimer::SetSecondsLeft(float seconds)
{
    _secondsLeft = seconds;
    _uiMovesTracker->UpdateTimeLeft(seconds);
}

void GameTimer::SetViewVisible(bool visible)
{
    _uiMovesTracker->UpdateVisibility(visible);
}

void GameTimer::SetViewUnlimited(bool unlimited)
{
    _uiMovesTracker->UpdateUnlimitedMoves(unlimited);
}

} // namespace Game::Scripts::Gameplay
