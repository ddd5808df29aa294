#include "Game/Scripts/UI/SelectionGroupScrollRect.h"

#include "Game/Scripts/Core/ExtensionMethods.h"

#include "Engine/Data/Type.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/UITransform.h"
#include "Engine/UI/PointerTrigger.h"

#include <algorithm>

using namespace Engine;

static const Registration<SelectionGroupScrollRect> REGISTRATION;

void SelectionGroupScrollRect::Describe(Type<SelectionGroupScrollRect>& type)
{
    type.Field("content", &SelectionGroupScrollRect::_content)
        .Field("viewport", &SelectionGroupScrollRect::_viewport)
        .Field("scrollThreshold", &SelectionGroupScrollRect::_scrollThreshold);
}

void SelectionGroupScrollRect::Initialize()
{
    if (_isInitialized)
        return;
    ResetContentPosition();
    UpdateScrollBorders();
    AddTriggerOnContent();
    _isInitialized = true;
}

void SelectionGroupScrollRect::StartScrolling()
{
    _touchPivot = Input::PointerPosition();
    _scrollPivotCoordX = _content->LocalPosition().x;
    _isScrolling = true;
}

void SelectionGroupScrollRect::Update()
{
    if (!_isScrolling)
        return;
    // Not std::clamp: the bounds of a strip narrower than its viewport are the wrong way round.
    const float x = _scrollPivotCoordX + Input::PointerPosition().x - _touchPivot.x;
    _content->SetLocalPosition({x < _minScrollCoordX ? _minScrollCoordX : std::min(x, _maxScrollCoordX), 0, 0});
}

void SelectionGroupScrollRect::ResetContentPosition()
{
    const Vec2 left(_content->OffsetMin().x, 0);
    _content->SetAnchoredPosition(_content->AnchoredPosition() - left);
}

void SelectionGroupScrollRect::UpdateScrollBorders()
{
    const float halfOverhang = (_content->Size().x - _viewport->Size().x) / 2;
    _minScrollCoordX = _viewport->LocalPosition().x - halfOverhang;
    _maxScrollCoordX = _viewport->LocalPosition().x + halfOverhang;
}

void SelectionGroupScrollRect::AddTriggerOnContent()
{
    PointerTrigger& trigger = ExtensionMethods::ReplacePointerTrigger(_content->Owner());
    trigger.PointerUp.Subscribe(this, &SelectionGroupScrollRect::StopScrolling);
    trigger.PointerDown.Subscribe(this, &SelectionGroupScrollRect::StartScrolling);
}
