/*
 * Switches the animated object off on each show, and on again in Play, which then starts its
 * FlyText animation. Play can be called by name, as it is registered in Describe.
 */
#include "Game/Scripts/UI/UIFlyText.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"

using namespace Engine;

static const Registration<UIFlyText> REGISTRATION;

void UIFlyText::Describe(Type<UIFlyText>& type)
{
    type.Field("animator", &UIFlyText::_animator).Method("Play", &UIFlyText::Play);
}

void UIFlyText::OnCreate()
{
    Instance = this;
}

void UIFlyText::Show()
{
    UIElement::Show();
    _animator->Owner().SetActive(false);
}

void UIFlyText::Play()
{
    _animator->Owner().SetActive(true);
    _animator->Play("FlyText");
}
