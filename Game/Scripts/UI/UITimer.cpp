/*
 * Shows the time left as minutes and seconds and flashes the text in the colour of the threshold
 * reached. UpdateTimeLeft can be called as often as the time changes, since it acts only on a new
 * whole second; it then rewrites the text and passes the seconds on to UpdateTimeLeftColor.
 * Initialize resets the look and checks the colour, but leaves the digits to the first
 * UpdateTimeLeft.
 */
#include "Game/Scripts/UI/UITimer.h"

#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/MovesLeftTextHolder.h"

#include "Engine/Core/Format.h"
#include "Engine/Data/Type.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UITweens.h"

using namespace Engine;
using Game::Scripts::Settings::SettingsFacade;

namespace Game::Scripts::UI {

static const Registration<UITimer> REGISTRATION;

static constexpr float FLASH_STEP_SECONDS = 0.2f;

void UITimer::SecondsLeftToColor::Describe(Type<SecondsLeftToColor>& type)
{
    type.Field("secondsLeft", &SecondsLeftToColor::SecondsLeft).Field("color", &SecondsLeftToColor::Color);
}

void UITimer::Describe(Type<UITimer>& type)
{
    type.Extends<UICounter>()
        .Field("rootGroup", &UITimer::_rootGroup)
        .Field("secondsLeftToColor", &UITimer::_secondsLeftToColor)
        .Field("timeLeftHolder", &UITimer::_timeLeftHolder)
        .Field("boostedTime", &UITimer::_boostedTime);
}

void UITimer::Initialize(int initSeconds)
{
    ResetLook();
    UpdateTimeLeftColor(initSeconds);
}

void UITimer::UpdateTimeLeft(float totalSecondsLeft)
{
    // The cast drops the fraction, so 59.9 shows as 00:59. The remembered value starts at the
    // largest int, which lets the first real time through.
    const int seconds = static_cast<int>(totalSecondsLeft);
    if (seconds == _wasSecondsLeft)
        return;
    _wasSecondsLeft = seconds;
    // 125 seconds read 02:05. Minutes are not split into hours, so 3600 seconds read 60:00.
    _timeLeftHolder->SetValue(Format("{0:00}:{1:00}", {seconds / 60, seconds % 60}));
    UpdateTimeLeftColor(seconds);
}

void UITimer::UpdateTimeLeftColor(int secondsLeft)
{
    const auto flash = PickColor(_secondsLeftToColor, &SecondsLeftToColor::SecondsLeft, secondsLeft);
    if (!flash)
        return;
    // A pick equal to the resting colour is ordinary play and needs no flash.
    const Color resting = HighestColor(_secondsLeftToColor, &SecondsLeftToColor::SecondsLeft);
    if (*flash == resting)
        return;

    Label& text = _timeLeftHolder->Text();
    // Tint, hold and return take 0.2 seconds each, 0.6 in all, so at normal speed a flash is over
    // before the next second can start another.
    Sequence(*this)
        .Append(Tweens::Tint(text, *flash, FLASH_STEP_SECONDS))
        .AppendInterval(FLASH_STEP_SECONDS)
        .Append(Tweens::Tint(text, resting, FLASH_STEP_SECONDS));
}

void UITimer::UpdateVisibility(bool visible)
{
    UICounter::UpdateVisibility(visible);
    _rootGroup->SetAlpha(visible ? 1 : 0);
}

void UITimer::UpdateUnlimitedMoves(bool unlimitedMoves)
{
    _unlimitedTimeActive = unlimitedMoves;
    RefreshUnlimitedLook();
}

void UITimer::BoostTime(int time, std::function<void()> onComplete)
{
    const auto& juice = SettingsFacade::Instance()->GetJuiceSettings().Misc();
    Boost(_boostedTime.Instantiate(&GetTransform()), time, std::move(onComplete), juice.TimerBoostedBounce);
}

void UITimer::BounceOnNoTime()
{
    const auto& juice = SettingsFacade::Instance()->GetJuiceSettings().LoseScreen();
    Juice::Bounce(_timeLeftHolder->GetTransform(), juice.LoseConditionCounterBounce);
}

} // namespace Game::Scripts::UI
