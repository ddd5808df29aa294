/*
 * Moves the booster hammer between its resting place and a target, and carries out a strike. The
 * moves come back as tweens for the caller to arrange. A strike runs through the animator:
 * TriggerHit stores the caller's action and sets the trigger, then the captor's event reaches
 * OnHammerHit, which plays the sound, runs the action and spawns the effect.
 */
#include "Game/Scripts/Juice/Boosters/BoosterHammer.h"

#include "Game/Scripts/Common/Extensions/AnimatorExtensions.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Juice/Boosters/BoosterHammerAnimationEventCaptor.h"
#include "Game/Scripts/Settings/JuiceSettings.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tweens.h"

namespace Game::Scripts::Juice::Boosters {

using namespace Engine;
using Core::Sound::AudioManager;
using Settings::SettingsFacade;

static const Registration<BoosterHammer> REGISTRATION;

void BoosterHammer::Describe(Type<BoosterHammer>& type)
{
    type.Field("eventCaptor", &BoosterHammer::_eventCaptor)
        .Field("animator", &BoosterHammer::_animator)
        .Field("hitVfxLocation", &BoosterHammer::_hitVfxLocation);
}

void BoosterHammer::OnCreate()
{
    // Taken once here, because MoveToInitPosition returns to this point however often the hammer
    // has moved since.
    _initPosition = GetTransform().Position();
    _eventCaptor->OnHammerHitCompleteEvent.Subscribe(this, &BoosterHammer::OnHammerHit);
}

Tween BoosterHammer::MoveToPosition(Vec3 targetPosition, BoosterHammerFadeState fadeState)
{
    const auto& juice = SettingsFacade::Instance()->GetJuiceSettings();
    const auto& misc = juice.Misc();
    const bool appears = fadeState == BoosterHammerFadeState::Appear;
    const float duration = appears ? misc.BoosterHammerAppearDuration : misc.BoosterHammerDisappearDuration;
    const Ease ease = appears ? misc.BoosterHammerAppearEase : misc.BoosterHammerDisappearEase;

    Sequence move(*this);
    // The sound sits in a callback at the head of the sequence, so it plays when the move's turn
    // comes, not when the tween is built. Without a sound the sequence holds just the move.
    if (const auto& sound = juice.InteractionSounds().BoosterHammerMoveSound)
        move.AppendCallback([this, sound] { AudioManager::Instance->Play(Owner(), sound); });
    return move.Append(Tweens::Move(GetTransform(), targetPosition, duration).Eased(ease));
}

Tween BoosterHammer::MoveToInitPosition()
{
    return MoveToPosition(_initPosition, BoosterHammerFadeState::Disappear);
}

void BoosterHammer::TriggerHit(std::function<void()> onHitAction)
{
    _onHitAction = std::move(onHitAction);
    _animator->SetTrigger(HitKeyHash);
}

float BoosterHammer::HitDuration() const
{
    return Common::Extensions::GetClipLength(*_animator, "BoosterHammer@Hit");
}

void BoosterHammer::OnHammerHit()
{
    const auto& juice = SettingsFacade::Instance()->GetJuiceSettings();
    AudioManager::Instance->Play(Owner(), juice.InteractionSounds().BoosterHammerHitSound);
    // Emptying the member before the call means a second impact event finds nothing to run, and an
    // action that calls TriggerHit keeps the new action it stores.
    if (const auto action = std::exchange(_onHitAction, nullptr))
        action();

    // The effect belongs to the level, which may have gone while the hammer was in the air.
    const auto level = GameManager::Instance->CurLevel();
    if (level && juice.VFX().HammerHitVfx)
        juice.VFX().HammerHitVfx.InstantiateAt(_hitVfxLocation->Position(), &level->GetTransform());
}

} // namespace Game::Scripts::Juice::Boosters
