#pragma once

#include "Game/Scripts/Common/FloatRange.h"
#include "Game/Scripts/Common/IntRange.h"

#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Tweens/Tween.h"

namespace Engine {
class Transform;
class UIGroup;
} // namespace Engine

// The records that describe the game's visual feedback. Durations and delays are seconds.
namespace Game::Scripts::Juice {

struct FadeConfiguration {
    static void Describe(Engine::Type<FadeConfiguration>& type);

    float Duration = 0;
    int TargetAlpha = 0; ///< 0 fades out, 1 fades in.
    Engine::Curve Curve;
};

struct FadeWithScaleConfiguration {
    static void Describe(Engine::Type<FadeWithScaleConfiguration>& type);

    float Delay = 0; ///< From the start of the owning sequence.
    float Duration = 0;
    float FromAlpha = 0;
    float ToAlpha = 0;
    Engine::Vec3 FromScale;
    Engine::Vec3 ToScale;
    Engine::Ease Ease = Engine::Ease::Unset;
};

/// A punch of the scale.
struct BounceConfiguration {
    static void Describe(Engine::Type<BounceConfiguration>& type);

    float Duration = 0;
    Engine::Vec3 Punch;
    int Vibrato = 10;
    float Elasticity = 1;
};

/// The win screen's coins, which scatter from the reward and then fly to the counter.
struct CoinsConfiguration {
    static void Describe(Engine::Type<CoinsConfiguration>& type);

    float SpawnDelay = 0.75f;
    Common::IntRange XPositionRange; ///< Canvas units from the coin icon to a scatter point.
    Common::IntRange YPositionRange;
    float MoveToInitDelay = 0;
    Engine::Curve MoveToInitCurve;
    Common::FloatRange MoveToInitDuration;
    float MoveToEndDelay = 0; ///< The pause at the scatter point.
    Engine::Curve MoveToEndCurve;
    Common::FloatRange MoveToEndDuration;
    float DelayBeforeContinueButton = 0;
    BounceConfiguration BounceOnReachEnd;
};

struct ShakeConfiguration {
    static void Describe(Engine::Type<ShakeConfiguration>& type);

    float Duration = 0;
    Engine::Vec3 Strength;
    int Vibrato = 0;
    float Randomness = 0;
};

struct SmoothingConfiguration {
    static void Describe(Engine::Type<SmoothingConfiguration>& type);

    float Duration = 0;
    Engine::Ease Ease = Engine::Ease::Unset;
};

/// Starts the punch, which takes over from one that is still running.
Engine::Tween Bounce(Engine::Transform& transform, const BounceConfiguration& bounce);

/// Starts a fade from the group's present alpha.
Engine::Tween Fade(Engine::UIGroup& group, const FadeConfiguration& fade);

} // namespace Game::Scripts::Juice
