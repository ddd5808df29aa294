/*
 * Builds the tween that takes a group's alpha to its target. The group is prepared on creation, so
 * that an initial alpha applies before the first play, and again in Begin, so that each replay
 * starts from the same alpha.
 */
#include "Game/Scripts/UI/TweenAnimated/FadeAnimation.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UITweens.h"

using namespace Engine;

namespace Game::Scripts::UI::TweenAnimated {

static const Registration<FadeAnimation> REGISTRATION;

void FadeAnimation::Describe(Type<FadeAnimation>& type)
{
    type.Extends<TweenAnimationBase>()
        .Field("targetAlpha", &FadeAnimation::_targetAlpha)
        .Field("setInitial", &FadeAnimation::_setInitial)
        .Field("initialAlpha", &FadeAnimation::_initialAlpha)
        .Field("canvasGroup", &FadeAnimation::_canvasGroup);
}

void FadeAnimation::OnCreate()
{
    PrepareGroup();
}

Tween FadeAnimation::Begin(float duration)
{
    PrepareGroup();
    return Tweens::Fade(*_canvasGroup, _targetAlpha, duration);
}

void FadeAnimation::PrepareGroup()
{
    // An assigned group wins; the own object is searched only while the reference is empty.
    if (!_canvasGroup)
        _canvasGroup = Owner().Get<UIGroup>();
    if (_setInitial)
        _canvasGroup->SetAlpha(_initialAlpha);
}

} // namespace Game::Scripts::UI::TweenAnimated
