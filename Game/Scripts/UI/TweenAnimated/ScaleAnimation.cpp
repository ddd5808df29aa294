/*
 * Builds a tween between the scale recorded on creation and the multiplied target scale, with a
 * flag for the direction. OnLoad must run before OnCreate, which reads the transform found there.
 */
#include "Game/Scripts/UI/TweenAnimated/ScaleAnimation.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweens/Tweens.h"

using namespace Engine;

namespace Game::Scripts::UI::TweenAnimated {

static const Registration<ScaleAnimation> REGISTRATION;

void ScaleAnimation::Describe(Type<ScaleAnimation>& type)
{
    type.Extends<TweenAnimationBase>()
        .Field("targetScale", &ScaleAnimation::_targetScale)
        .Field("targetScaleMultiplier", &ScaleAnimation::_targetScaleMultiplier)
        .Field("from", &ScaleAnimation::_from);
}

void ScaleAnimation::OnLoad()
{
    _rectTransform = GetTransform();
}

void ScaleAnimation::OnCreate()
{
    _initScale = _rectTransform->LocalScale();
}

Tween ScaleAnimation::Begin(float duration)
{
    // With the default scale and multiplier the object jumps to 0.9 and returns to its recorded
    // scale. Without the flag it starts from its present scale.
    if (_from)
        _rectTransform->SetLocalScale(MultipliedScale());
    return Tweens::Scale(*_rectTransform, _from ? _initScale : MultipliedScale(), duration);
}

} // namespace Game::Scripts::UI::TweenAnimated
