/*
 * Funnels the normal and alternative show and hide calls into ShowWith and HideWith, which keep
 * the shown flag, play a list of animations and decide whether the object is switched too. A
 * delayed switch-off waits in _pendingHide, and the tweens last started are kept in _activeTweens
 * so that the next list can stop them. OnShow and OnHide run before the call returns, not when the
 * tweens end.
 */
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

#include "Game/Scripts/Common/Extensions/ActorExtensions.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimationBase.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"

using namespace Engine;

namespace Game::Scripts::UI::TweenAnimated {

static const Registration<TweenAnimatedUIElement> REGISTRATION;

void TweenAnimatedUIElement::Describe(Type<TweenAnimatedUIElement>& type)
{
    type.Field("hideDelay", &TweenAnimatedUIElement::_hideDelay)
        .Field("inAnimations", &TweenAnimatedUIElement::_inAnimations)
        .Field("outAnimations", &TweenAnimatedUIElement::_outAnimations)
        .Field("altInAnimations", &TweenAnimatedUIElement::_altInAnimations)
        .Field("altOutAnimations", &TweenAnimatedUIElement::_altOutAnimations)
        .Method("Show", &TweenAnimatedUIElement::Show)
        .Method("Hide", &TweenAnimatedUIElement::Hide);
}

void TweenAnimatedUIElement::Show()
{
    ShowWith(_inAnimations, /*activate=*/true);
}

void TweenAnimatedUIElement::AltShow()
{
    ShowWith(_altInAnimations, SetActiveOnAlts());
}

void TweenAnimatedUIElement::Hide()
{
    HideWith(_outAnimations, /*deactivate=*/true);
}

void TweenAnimatedUIElement::AltHide()
{
    HideWith(_altOutAnimations, SetActiveOnAlts());
}

void TweenAnimatedUIElement::InstantHide()
{
    _isShown = false;
    UIElement::Hide();
    OnHide();
}

void TweenAnimatedUIElement::ShowWith(const Animations& animations, bool activate)
{
    if (_isShown)
        return;
    // A show that comes within the delay of a hide must cancel it, or the element would be
    // switched off while it is shown.
    StopRoutine(_pendingHide);
    if (activate)
        UIElement::Show();
    _isShown = true;
    Play(animations);
    OnShow();
}

void TweenAnimatedUIElement::HideWith(const Animations& animations, bool deactivate)
{
    _isShown = false;
    Play(animations);
    StopRoutine(_pendingHide);
    // A delay of zero or less switches off at once. Otherwise the switch-off is scheduled only
    // while the object is active in the hierarchy.
    if (deactivate && _hideDelay <= 0)
        UIElement::Hide();
    else if (deactivate && Owner().IsActiveInHierarchy())
        _pendingHide = Common::Extensions::CoroutineWithDelay(*this, [this] { UIElement::Hide(); }, _hideDelay);
    OnHide();
}

void TweenAnimatedUIElement::Play(const Animations& animations)
{
    // The last list is stopped first, so that an entrance still running does not pull against the
    // exit.
    for (Tween& tween : _activeTweens)
        tween.Kill();
    _activeTweens.clear();

    for (const Ref<TweenAnimationBase>& animation : animations) {
        if (!animation)
            continue;
        animation->Play();
        // The handle is read after Play, which replaces it; read earlier, it would belong to the
        // previous run.
        _activeTweens.push_back(animation->ActiveTween());
    }
}

} // namespace Game::Scripts::UI::TweenAnimated
