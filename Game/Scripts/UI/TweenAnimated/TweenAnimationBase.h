#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

namespace Game::Scripts::UI::TweenAnimated {

/// One tween of an element's entrance or exit. It runs on unscaled time.
class TweenAnimationBase : public Engine::Component {
public:
    static void Describe(Engine::Type<TweenAnimationBase>& type);

    /// The tween of the last Play; an empty handle before the first.
    Engine::Tween ActiveTween() const { return _activeTween; }
    /// Starts anew, in place of a run that has not ended.
    void Play();

private:
    /// Jumps to the start look, if there is one, and makes the bare tween.
    virtual Engine::Tween Begin(float duration) = 0;

    float _duration = 0.3f;
    float _delay = 0;
    Engine::Ease _ease = Engine::Ease::InOutSine;
    Engine::Tween _activeTween;
};

} // namespace Game::Scripts::UI::TweenAnimated
