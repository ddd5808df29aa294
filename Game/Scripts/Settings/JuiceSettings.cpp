/*
 * Describes a tree of effect settings to the engine: JuiceSettings is the root asset, and its six
 * parts group the values by screen or purpose. Each part lists its own fields, so a value is
 * reached by two keys, first the part's and then its own. A new value needs a member and an entry
 * in the matching Describe.
 */
#include "Game/Scripts/Settings/JuiceSettings.h"

#include "Game/Scripts/Core/Sound/SoundProfile.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/Texture.h"

namespace Game::Scripts::Settings {

using namespace Engine;

// Only the root is registered here. The parts are plain members of it and are reached through its
// fields.
static const Registration<JuiceSettings> REGISTRATION;

// The moves-left keys follow the stages of one animation: to the win screen, appear, to the coins
// counter, and title hide. Each stage has its own duration and ease, and the appear and
// coins-counter stages add a scale and an alpha.
void WinScreenJuice::Describe(Type<WinScreenJuice>& type)
{
    type.Field("screenDelay", &WinScreenJuice::ScreenDelay)
        .Field("continueButtonDelay", &WinScreenJuice::ContinueButtonDelay)
        .Field("coinsCountBounceOnIncrement", &WinScreenJuice::CoinsCountBounceOnIncrement)
        .Field("coinsCounterOnFinalPositionBounce", &WinScreenJuice::CoinsCounterOnFinalPositionBounce)
        .Field("coinsCounterToFinalPositionDuration", &WinScreenJuice::CoinsCounterToFinalPositionDuration)
        .Field("coinsCounterToFinalPositionEase", &WinScreenJuice::CoinsCounterToFinalPositionEase)
        .Field("coinsConfiguration", &WinScreenJuice::CoinsConfiguration)
        .Field("movesLeftToWinScreenDuration", &WinScreenJuice::MovesLeftToWinScreenDuration)
        .Field("movesLeftToWinScreenEase", &WinScreenJuice::MovesLeftToWinScreenEase)
        .Field("movesLeftAppearDuration", &WinScreenJuice::MovesLeftAppearDuration)
        .Field("movesLeftAppearScale", &WinScreenJuice::MovesLeftAppearScale)
        .Field("movesLeftAppearAlpha", &WinScreenJuice::MovesLeftAppearAlpha)
        .Field("movesLeftAppearEase", &WinScreenJuice::MovesLeftAppearEase)
        .Field("movesLeftToCoinsCounterDuration", &WinScreenJuice::MovesLeftToCoinsCounterDuration)
        .Field("movesLeftToCoinsCounterScale", &WinScreenJuice::MovesLeftToCoinsCounterScale)
        .Field("movesLeftToCoinsCounterAlpha", &WinScreenJuice::MovesLeftToCoinsCounterAlpha)
        .Field("movesLeftToCoinsCounterEase", &WinScreenJuice::MovesLeftToCoinsCounterEase)
        .Field("movesLeftTitleHideDuration", &WinScreenJuice::MovesLeftTitleHideDuration)
        .Field("movesLeftTitleHideEase", &WinScreenJuice::MovesLeftTitleHideEase)
        .Field("victorySound", &WinScreenJuice::VictorySound)
        .Field("confettiSound", &WinScreenJuice::ConfettiSound);
}

// The shake has a switch apart from its settings, so it can be turned off without losing them. The
// screenDelay key also exists in WinScreenJuice; the two do not clash, because each belongs to its
// own part.
void LoseScreenJuice::Describe(Type<LoseScreenJuice>& type)
{
    type.Field("shakeEnabled", &LoseScreenJuice::ShakeEnabled)
        .Field("cameraShake", &LoseScreenJuice::CameraShake)
        .Field("screenDelay", &LoseScreenJuice::ScreenDelay)
        .Field("defeatSound", &LoseScreenJuice::DefeatSound)
        .Field("loseConditionCounterBounce", &LoseScreenJuice::LoseConditionCounterBounce)
        .Field("restartDelay", &LoseScreenJuice::RestartDelay);
}

// The three sprites are separate fields and not a list, so a fourth type would need a new member
// and a new key.
void GoalsJuice::Describe(Type<GoalsJuice>& type)
{
    type.Field("sliderUpdateDuration", &GoalsJuice::SliderUpdateDuration)
        .Field("sliderUpdateEase", &GoalsJuice::SliderUpdateEase)
        .Field("goalsLeftTextBounce", &GoalsJuice::GoalsLeftTextBounce)
        .Field("goalCompleteBounce", &GoalsJuice::GoalCompleteBounce)
        .Field("completeMarkFadeIn", &GoalsJuice::CompleteMarkFadeIn)
        .Field("type1Sprite", &GoalsJuice::Type1Sprite)
        .Field("type2Sprite", &GoalsJuice::Type2Sprite)
        .Field("type3Sprite", &GoalsJuice::Type3Sprite);
}

// The hammer's appearing and disappearing each take a duration and an ease, while the price bounce
// takes a curve and a color with its duration. The timer and moves bounces are one field each,
// with their details inside the field's own type.
void MiscJuice::Describe(Type<MiscJuice>& type)
{
    type.Field("boosterHammerAppearDuration", &MiscJuice::BoosterHammerAppearDuration)
        .Field("boosterHammerAppearEase", &MiscJuice::BoosterHammerAppearEase)
        .Field("boosterHammerDisappearDuration", &MiscJuice::BoosterHammerDisappearDuration)
        .Field("boosterHammerDisappearEase", &MiscJuice::BoosterHammerDisappearEase)
        .Field("boosterPriceBounceDuration", &MiscJuice::BoosterPriceBounceDuration)
        .Field("boosterPriceBounceCurve", &MiscJuice::BoosterPriceBounceCurve)
        .Field("boosterPriceBounceColor", &MiscJuice::BoosterPriceBounceColor)
        .Field("timerBoostedBounce", &MiscJuice::TimerBoostedBounce)
        .Field("movesBoostedBounce", &MiscJuice::MovesBoostedBounce);
}

// One key for each interaction, so two interactions can share a sound in data while the code still
// tells them apart.
void InteractionSoundsJuice::Describe(Type<InteractionSoundsJuice>& type)
{
    type.Field("boosterHammerMoveSound", &InteractionSoundsJuice::BoosterHammerMoveSound)
        .Field("boosterHammerHitSound", &InteractionSoundsJuice::BoosterHammerHitSound)
        .Field("buttonTapSound", &InteractionSoundsJuice::ButtonTapSound)
        .Field("cannotAffordBoosterSound", &InteractionSoundsJuice::CannotAffordBoosterSound)
        .Field("closePopupSound", &InteractionSoundsJuice::ClosePopupSound)
        .Field("takeItemSound", &InteractionSoundsJuice::TakeItemSound)
        .Field("dropItemSound", &InteractionSoundsJuice::DropItemSound);
}

// A part of its own even with a single effect, which keeps the key path the same when more are
// added.
void VfxJuice::Describe(Type<VfxJuice>& type)
{
    type.Field("hammerHitVfx", &VfxJuice::HammerHitVfx);
}

// These keys are the first step of each path: winScreen followed by screenDelay leads to
// ScreenDelay in _winScreen. Renaming one cuts off all the values below it.
void JuiceSettings::Describe(Type<JuiceSettings>& type)
{
    type.Field("winScreen", &JuiceSettings::_winScreen)
        .Field("loseScreen", &JuiceSettings::_loseScreen)
        .Field("goals", &JuiceSettings::_goals)
        .Field("misc", &JuiceSettings::_misc)
        .Field("interactionSounds", &JuiceSettings::_interactionSounds)
        .Field("vfx", &JuiceSettings::_vfx);
}

} // namespace Game::Scripts::Settings
