/*
 * Drags the content sideways with the pointer. Initialize aligns the strip, works out its bounds
 * and puts a trigger on it; after that StartScrolling records the pointer and the content's place,
 * and Update adds the pointer's travel to that place until StopScrolling.
 */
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
    type.Field("content", &SelectionGroupScrollRect::content)
        .Field("viewport", &SelectionGroupScrollRect::viewport)
        .Field("scrollThreshold", &SelectionGroupScrollRect::scrollThreshold);
}

void SelectionGroupScrollRect::Initialize()
{
    if (isInitialized)
        return;
    ResetContentPosition();
    UpdateScrollBorders();
    AddTriggerOnContent();
    isInitialized = true;
}

void SelectionGroupScrollRect::StartScrolling()
{
    touchPivot = Input::PointerPosition();
    scrollPivotCoordX = content->LocalPosition().x;
    isScrolling = true;
}

void SelectionGroupScrollRect::Update()
{
    if (!isScrolling)
        return;
    // Not std::clamp: the bounds of a strip narrower than its viewport are the wrong way round.
    const float x = scrollPivotCoordX + Input::PointerPosition().x - touchPivot.x;
    // Also sets y and z to zero, so a drag drops any other local offset of the content.
    content->SetLocalPosition({x < minScrollCoordX ? minScrollCoordX : std::min(x, maxScrollCoordX), 0, 0});
}

void SelectionGroupScrollRect::ResetContentPosition()
{
    // Takes the lower offset out of the position: an offset of -120 turns an anchored x of 30 into
    // 150.
    const Vec2 left(content->LowerOffset().x, 0);
    content->SetAnchoredPosition(content->AnchoredPosition() - left);
}

void SelectionGroupScrollRect::UpdateScrollBorders()
{
    // A content 1000 wide in a viewport of 600 at x 0 may move from -200 to 200. Sizes are read
    // once, so a later resize leaves these bounds as they were.
    const float halfOverhang = (content->Size().x - viewport->Size().x) / 2;
    minScrollCoordX = viewport->LocalPosition().x - halfOverhang;
    maxScrollCoordX = viewport->LocalPosition().x + halfOverhang;
}

void SelectionGroupScrollRect::AddTriggerOnContent()
{
    PointerTrigger& trigger = ExtensionMethods::ReplacePointerTrigger(content->Owner());
    trigger.PointerUp.Subscribe(this, &SelectionGroupScrollRect::StopScrolling);
    // A press caught by this trigger scrolls at once, without the threshold that a SelectionButton
    // applies.
    trigger.PointerDown.Subscribe(this, &SelectionGroupScrollRect::StartScrolling);
}
