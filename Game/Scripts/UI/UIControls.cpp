/*
 * Publishes itself as Instance on creation and gives the joystick's direction as a vector with a z
 * of zero.
 */
#include "Game/Scripts/UI/UIControls.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/Joystick.h"

using namespace Engine;

static const Registration<UIControls> REGISTRATION;

void UIControls::Describe(Type<UIControls>& type)
{
    type.Field("joystick", &UIControls::_joystick);
}

void UIControls::OnCreate()
{
    Instance = this;
}

Vec3 UIControls::GetDir() const
{
    return {_joystick->Direction(), 0};
}
