/*
 * Keeps one tween running at a time: Play kills the last one, gets a bare tween from the subclass
 * and adds the shared timing.
 */
#include "Game/Scripts/UI/TweenAnimated/TweenAnimationBase.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::UI::TweenAnimated {

void TweenAnimationBase::Describe(Engine::Type<TweenAnimationBase>& type)
{
    type.Field("duration", &TweenAnimationBase::_duration)
        .Field("delay", &TweenAnimationBase::_delay)
        .Field("ease", &TweenAnimationBase::_ease);
}

void TweenAnimationBase::Play()
{
    _activeTween.Kill();
    // Begin runs at once, so a start look already applies during the delay.
    _activeTween = Begin(_duration).Delayed(_delay).Eased(_ease).Unscaled();
}

} // namespace Game::Scripts::UI::TweenAnimated
