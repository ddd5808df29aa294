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

void TranslateAnimation::OnCreate()
{
    _initPos = Vec3(Owner().Get<UITransform>().AnchoredPosition(), 0);
}

Tween TranslateAnimation::Begin(float duration)
{
    auto& rectangle = Owner().Get<UITransform>();
    if (_from)
        rectangle.SetAnchoredPosition(Vec2(DisplacedPos()));
    return Tweens::MoveAnchored(rectangle, _from ? _initPos : DisplacedPos(), duration);
}

} // namespace Game::Scripts::UI::TweenAnimated
