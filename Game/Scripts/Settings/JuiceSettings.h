/*
 * Groups durations, easings, curves, sounds and effect references into plain structs, and gathers
 * those structs in a single asset. The asset owns one instance of each and lends it out by const
 * reference, so code that reads the tuning cannot alter it through these accessors. Nothing in
 * this header checks a range or a reference, so that is left to the reader of the values.
 * SettingsFacade holds the reference to this asset and hands it out through GetJuiceSettings.
 */
#pragma once

#include "Game/Scripts/Juice/JuiceConfigurations.h"

#include "Engine/Data/Asset.h"
#include "Engine/Data/Template.h"

namespace Engine {
// A forward declaration is enough because sprites and sounds are held here only through AssetRef.
// Code that uses the object behind a reference has to include its header.
class Sprite;
}

namespace Game::Scripts::Core::Sound {
class SoundProfile;
}

// Durations and delays are seconds.
namespace Game::Scripts::Settings {

struct WinScreenJuice {
    static void Describe(Engine::Type<WinScreenJuice>& type);

    float ScreenDelay = 0;
    float ContinueButtonDelay = 0;
    Juice::BounceConfiguration CoinsCountBounceOnIncrement;
    Juice::BounceConfiguration CoinsCounterOnFinalPositionBounce;
    float CoinsCounterToFinalPositionDuration = 0;
    // The easings in this group start as Unset and the durations as zero, so these initialisers
    // are placeholders for real tuning and not a playable default.
    Engine::Ease CoinsCounterToFinalPositionEase = Engine::Ease::Unset;
    Juice::CoinsConfiguration CoinsConfiguration;
    float MovesLeftToWinScreenDuration = 0;
    Engine::Ease MovesLeftToWinScreenEase = Engine::Ease::Unset;
    Engine::Curve MovesLeftAppearDuration; ///< By the number of moves already turned into coins.
    Engine::Vec3 MovesLeftAppearScale;
    float MovesLeftAppearAlpha = 0;
    Engine::Ease MovesLeftAppearEase = Engine::Ease::Unset;
    Engine::Curve MovesLeftToCoinsCounterDuration; ///< By the number of moves already turned into coins.
    Engine::Vec3 MovesLeftToCoinsCounterScale;
    float MovesLeftToCoinsCounterAlpha = 0;
    Engine::Ease MovesLeftToCoinsCounterEase = Engine::Ease::Unset;
    float MovesLeftTitleHideDuration = 0;
    Engine::Ease MovesLeftTitleHideEase = Engine::Ease::Unset;
    Engine::AssetRef<Core::Sound::SoundProfile> VictorySound;
    Engine::AssetRef<Core::Sound::SoundProfile> ConfettiSound;
};

struct LoseScreenJuice {
    static void Describe(Engine::Type<LoseScreenJuice>& type);

    // Independent of CameraShake, so the shake can be switched off while its configuration is
    // kept.
    bool ShakeEnabled = false;
    Juice::ShakeConfiguration CameraShake;
    float ScreenDelay = 0;
    Engine::AssetRef<Core::Sound::SoundProfile> DefeatSound;
    Juice::BounceConfiguration LoseConditionCounterBounce;
    float RestartDelay = 2; ///< Until the lose screen hides itself and restarts the level.
};

struct GoalsJuice {
    static void Describe(Engine::Type<GoalsJuice>& type);

    float SliderUpdateDuration = 0;
    Engine::Ease SliderUpdateEase = Engine::Ease::Unset;
    Juice::BounceConfiguration GoalsLeftTextBounce;
    Juice::BounceConfiguration GoalCompleteBounce;
    Juice::FadeConfiguration CompleteMarkFadeIn;
    Engine::AssetRef<Engine::Sprite> Type1Sprite;
    Engine::AssetRef<Engine::Sprite> Type2Sprite;
    Engine::AssetRef<Engine::Sprite> Type3Sprite;
};

struct MiscJuice {
    static void Describe(Engine::Type<MiscJuice>& type);

    // The hammer and price timings start from non-zero values: one second to appear, half a second
    // to disappear. BoosterPriceBounceCurve and BoosterPriceBounceColor have no initialiser here
    // and start as their own types construct them.
    float BoosterHammerAppearDuration = 1;
    Engine::Ease BoosterHammerAppearEase = Engine::Ease::InOutSine;
    float BoosterHammerDisappearDuration = 0.5f;
    Engine::Ease BoosterHammerDisappearEase = Engine::Ease::InOutSine;
    float BoosterPriceBounceDuration = 0.3f;
    Engine::Curve BoosterPriceBounceCurve; ///< The scale of a price that the player cannot afford.
    Engine::Color BoosterPriceBounceColor;
    Juice::BounceConfiguration TimerBoostedBounce;
    Juice::BounceConfiguration MovesBoostedBounce;
};

struct InteractionSoundsJuice {
    static void Describe(Engine::Type<InteractionSoundsJuice>& type);

    // An AssetRef can be empty. SettingsFacade::GetJuiceSettings checks only its reference to the
    // whole asset, not the references inside it, so an unset sound goes unnoticed there.
    Engine::AssetRef<Core::Sound::SoundProfile> BoosterHammerMoveSound;
    Engine::AssetRef<Core::Sound::SoundProfile> BoosterHammerHitSound;
    Engine::AssetRef<Core::Sound::SoundProfile> ButtonTapSound;
    Engine::AssetRef<Core::Sound::SoundProfile> CannotAffordBoosterSound;
    Engine::AssetRef<Core::Sound::SoundProfile> ClosePopupSound;
    Engine::AssetRef<Core::Sound::SoundProfile> TakeItemSound;
    Engine::AssetRef<Core::Sound::SoundProfile> DropItemSound;
};

struct VfxJuice {
    static void Describe(Engine::Type<VfxJuice>& type);

    Engine::ObjectTemplate HammerHitVfx;
};

/// The tuning of the game's feedback, by where it shows.
class JuiceSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Type<JuiceSettings>& type);

    // Bind the result to a const reference: a plain auto variable would copy the whole group.
    const WinScreenJuice& WinScreen() const { return _winScreen; }
    const LoseScreenJuice& LoseScreen() const { return _loseScreen; }
    const GoalsJuice& Goals() const { return _goals; }
    const MiscJuice& Misc() const { return _misc; }
    const InteractionSoundsJuice& InteractionSounds() const { return _interactionSounds; }
    const VfxJuice& VFX() const { return _vfx; }

private:
    // Held by value, so a reference from an accessor is valid only as long as the asset itself.
    WinScreenJuice _winScreen;
    LoseScreenJuice _loseScreen;
    GoalsJuice _goals;
    MiscJuice _misc;
    InteractionSoundsJuice _interactionSounds;
    VfxJuice _vfx;
};

} // namespace Game::Scripts::Settings
