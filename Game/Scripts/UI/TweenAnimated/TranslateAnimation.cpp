/*
 * Builds a tween between the anchored position recorded on creation and that position plus an
 * offset. OnLoad has to find the transform before OnCreate reads it.
 */
#include "Game/Scripts/UI/TweenAnimated/TranslateAnimation.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UITweens.h"

using namespace Engine;

namespace Game::Scripts::UI::TweenAnimated {

static const Registration<TranslateAnimation> REGISTRATION;

void TranslateAnimation::Describe(Type<TranslateAnimation>& type)
{
    type.Extends<TweenAnimationBase>()
        .Field("offset", &TranslateAnimation::_offset)
        .Field("from", &TranslateAnimation::_from);
}

void TranslateAnimation::OnLoad()
{
    _rectTransform = Owner().Get<UITransform>();
}

void TranslateAnimation::OnCreate()
{
    _initPos = Vec3(_rectTransform->AnchoredPosition(), 0);
}

Tween TranslateAnimation::Begin(float duration)
{
    // Created at (10, 20) with an offset of (0, -50), the rectangle jumps to (10, -30) and slides
    // back. Without the flag it slides there from its present place.
    if (_from)
        _rectTransform->SetAnchoredPosition(Vec2(DisplacedPos()));
    return Tweens::MoveAnchored(*_rectTransform, _from ? _initPos : DisplacedPos(), duration);
}

} // namespace Game::Scripts::UI::TweenAnimated
