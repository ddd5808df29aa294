/*
 * Lists the fields of the visual feedback records under the names their data uses, and turns two
 * of the records into tweens. Each Describe pairs a text name with a member, so the text has to
 * stay in step with the stored data even if the member is renamed. Bounce and Fade pass a record's
 * values to the tween library and return the tween to the caller.
 */
#include "Game/Scripts/Juice/JuiceConfigurations.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/UITweens.h"

using namespace Engine;

namespace Game::Scripts::Juice {

void FadeConfiguration::Describe(Type<FadeConfiguration>& type)
{
    type.Field("duration", &FadeConfiguration::Duration)
        .Field("targetAlpha", &FadeConfiguration::TargetAlpha)
        .Field("curve", &FadeConfiguration::Curve);
}

void FadeWithScaleConfiguration::Describe(Type<FadeWithScaleConfiguration>& type)
{
    // Both ends of the alpha and the scale are given here, unlike FadeConfiguration, which has
    // just a target.
    type.Field("delay", &FadeWithScaleConfiguration::Delay)
        .Field("duration", &FadeWithScaleConfiguration::Duration)
        .Field("fromAlpha", &FadeWithScaleConfiguration::FromAlpha)
        .Field("toAlpha", &FadeWithScaleConfiguration::ToAlpha)
        .Field("fromScale", &FadeWithScaleConfiguration::FromScale)
        .Field("toScale", &FadeWithScaleConfiguration::ToScale)
        .Field("ease", &FadeWithScaleConfiguration::Ease);
}

void BounceConfiguration::Describe(Type<BounceConfiguration>& type)
{
    type.Field("duration", &BounceConfiguration::Duration)
        .Field("punch", &BounceConfiguration::Punch)
        .Field("vibrato", &BounceConfiguration::Vibrato)
        .Field("elasticity", &BounceConfiguration::Elasticity);
}

void CoinsConfiguration::Describe(Type<CoinsConfiguration>& type)
{
    // The flight has two legs, to the scatter point and then to the end, each with its own delay,
    // curve and range of durations.
    type.Field("spawnDelay", &CoinsConfiguration::SpawnDelay)
        .Field("xPositionRange", &CoinsConfiguration::XPositionRange)
        .Field("yPositionRange", &CoinsConfiguration::YPositionRange)
        .Field("moveToInitDelay", &CoinsConfiguration::MoveToInitDelay)
        .Field("moveToInitCurve", &CoinsConfiguration::MoveToInitCurve)
        .Field("moveToInitDuration", &CoinsConfiguration::MoveToInitDuration)
        .Field("moveToEndDelay", &CoinsConfiguration::MoveToEndDelay)
        .Field("moveToEndCurve", &CoinsConfiguration::MoveToEndCurve)
        .Field("moveToEndDuration", &CoinsConfiguration::MoveToEndDuration)
        .Field("delayBeforeContinueButton", &CoinsConfiguration::DelayBeforeContinueButton)
        .Field("bounceOnReachEnd", &CoinsConfiguration::BounceOnReachEnd);
}

void ShakeConfiguration::Describe(Type<ShakeConfiguration>& type)
{
    type.Field("duration", &ShakeConfiguration::Duration)
        .Field("strength", &ShakeConfiguration::Strength)
        .Field("vibrato", &ShakeConfiguration::Vibrato)
        .Field("randomness", &ShakeConfiguration::Randomness);
}

void SmoothingConfiguration::Describe(Type<SmoothingConfiguration>& type)
{
    type.Field("duration", &SmoothingConfiguration::Duration).Field("ease", &SmoothingConfiguration::Ease);
}

Tween Bounce(Transform& transform, const BounceConfiguration& bounce)
{
    return Tweens::PunchScale(transform, bounce.Punch, bounce.Duration, bounce.Vibrato, bounce.Elasticity);
}

Tween Fade(UIGroup& group, const FadeConfiguration& fade)
{
    // The whole-number target becomes the float alpha that the tween takes, and the curve shapes
    // the way there: a group at 0.6 with target 0 goes from 0.6 to 0 in Duration seconds.
    return Tweens::Fade(group, static_cast<float>(fade.TargetAlpha), fade.Duration).Eased(fade.Curve);
}

} // namespace Game::Scripts::Juice
