/*
 * Shows and hides by switching the owning object on or off; the alternate pair does nothing when
 * SetActiveOnAlts returns false.
 */
#include "Game/Scripts/Core/UIElement.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"

static const Engine::Registration<UIElement> REGISTRATION;

void UIElement::Show()
{
    Owner().SetActive(true);
}

void UIElement::AltShow()
{
    if (SetActiveOnAlts())
        Owner().SetActive(true);
}

void UIElement::Hide()
{
    Owner().SetActive(false);
}

void UIElement::AltHide()
{
    if (SetActiveOnAlts())
        Owner().SetActive(false);
}
