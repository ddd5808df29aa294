/*
 * Eases a slider up to the last value given to UpdateProg, one step per LateUpdate.
 */
#include "Game/Scripts/UI/UIProgress.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Slider.h"

using namespace Engine;

static const Registration<UIProgress> REGISTRATION;

static constexpr float SNAP_GAP = 0.5f;
static constexpr float SHARE_PER_FRAME = 0.15f;

void UIProgress::Describe(Type<UIProgress>& type)
{
    type.Field("slider", &UIProgress::_slider).Method("UpdateProg", &UIProgress::UpdateProg);
}

void UIProgress::OnCreate()
{
    Instance = this;
}

void UIProgress::Show()
{
    UIElement::Show();
    _slider->Owner().SetActive(true);
    _slider->SetValue(0);
}

void UIProgress::LateUpdate()
{
    const float value = _slider->Value();
    // A gap of 0.5 or less, or a lower target, is taken in one step. Otherwise 15% of the gap
    // closes per frame: from 0 towards 100 it goes to 15, then 27.75.
    _slider->SetValue(_needVal - value > SNAP_GAP ? Lerp(value, _needVal, SHARE_PER_FRAME) : _needVal);
}
