/*
 * Plays one fixed animation and a haptic pulse on each click. The animator is looked up once, at
 * creation, so it has to be on the object by then.
 */
#include "Game/Scripts/UI/Buttons/UIButtonSkin.h"

#include "Game/Scripts/Core/HapticManager.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"

using namespace Engine;
using Game::Scripts::Core::HapticManager;

static const Registration<UIButtonSkin> REGISTRATION;

void UIButtonSkin::Describe(Type<UIButtonSkin>& type)
{
    type.Method("OnBtnClick", &UIButtonSkin::OnBtnClick);
}

void UIButtonSkin::OnCreate()
{
    m_animator = Owner().Get<Animator>();
}

void UIButtonSkin::OnBtnClick()
{
    m_animator->Play("SkinBtnShow");
    HapticManager::Instance->Play(HapticPulse::MediumImpact);
}
