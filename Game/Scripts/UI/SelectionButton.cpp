/*
 * Follows one button of a selection strip from press to release. Initialize wires the two
 * callbacks; a press records where the pointer is, Update watches how far it travels and may hand
 * the gesture to the scroll rect, and the release either ends that scroll or selects the button.
 */
#include "Game/Scripts/UI/SelectionButton.h"

#include "Game/Scripts/Core/ExtensionMethods.h"
#include "Game/Scripts/UI/SelectionGroupScrollRect.h"

#include "Engine/Data/Type.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

#include <glm/geometric.hpp>

using namespace Engine;

static const Registration<SelectionButton> REGISTRATION;

static constexpr float SELECTED_UPSCALE = 0.15f;
static constexpr float SELECTION_SECONDS = 0.15f;

void SelectionButton::Describe(Type<SelectionButton>& type)
{
    type.Field("icon", &SelectionButton::_icon)
        .Field("groupScrollRect", &SelectionButton::_groupScrollRect)
        .Field("isSelected", &SelectionButton::isSelected)
        .Field("isSelectable", &SelectionButton::isSelectable);
}

void SelectionButton::OnCreate()
{
    // Only x is kept, and the animations write it to all three axes, so the button should be
    // scaled evenly.
    baseScale = GetTransform().LocalScale().x;
}

void SelectionButton::Initialize(const std::vector<Ref<SelectionButton>>& selectionGroupButtons)
{
    _button = Owner().Find<Button>();
    _buttonImage = Owner().Find<Image>();
    _groupOtherButtons = selectionGroupButtons;
    // Left in the list, a selected button that is tapped again would deselect itself through
    // OnSelected.
    std::erase(_groupOtherButtons, Ref(this));

    ExtensionMethods::ApplySelectionAttributes(
        *this, [this] { OnPressed(); }, [this] { OnReleased(); },
        /*playHaptic=*/true, /*pressDownscale=*/0, /*pulseDuration=*/0.3f);
}

void SelectionButton::ApplyInfo(AssetRef<Sprite> iconSprite)
{
    _icon->SetSprite(std::move(iconSprite));
}

void SelectionButton::Select()
{
    if (!isSelectable)
        return;
    AnimateSelection(SELECTED_UPSCALE, SELECTION_SECONDS);
    OnSelected();
    isSelected = true;
}

void SelectionButton::Deselect()
{
    // Lets OnSelected call this on the whole group while only a selected button animates.
    if (!isSelected)
        return;
    AnimateDeselection(SELECTION_SECONDS);
    OnDeselected();
    isSelected = false;
}

void SelectionButton::AnimateSelection(float upscaleValue, float pulseDuration)
{
    // Measured from the base scale, not the current one, so repeats do not add up: a base of 2
    // with 0.15 gives 2.3.
    Tweens::Scale(GetTransform(), Vec3((1 + upscaleValue) * baseScale), pulseDuration);
}

void SelectionButton::AnimateDeselection(float pulseDuration)
{
    Tweens::Scale(GetTransform(), Vec3(baseScale), pulseDuration);
}

void SelectionButton::Update()
{
    if (!isPressing || !_groupScrollRect || isScrollingInitiated)
        return;
    // With a threshold of 20, a press that travels 15 still selects on release, while one that
    // travels 25 starts a scroll, once per press.
    if (glm::distance(Input::PointerPosition(), touchPivot) > _groupScrollRect->ScrollThreshold()) {
        isScrollingInitiated = true;
        _groupScrollRect->StartScrolling();
    }
}

void SelectionButton::OnPressed()
{
    touchPivot = Input::PointerPosition();
    isPressing = true;
    isScrollingInitiated = false;
}

void SelectionButton::OnReleased()
{
    isPressing = false;
    // Restores the enlarged scale even when the release ends a drag, where Select is not called.
    if (isSelectable && isSelected)
        AnimateSelection(SELECTED_UPSCALE, SELECTION_SECONDS);
    // The flag is set only after Update has found a scroll rect, so none is checked for here.
    if (isScrollingInitiated)
        _groupScrollRect->StopScrolling();
    else
        Select();
}

// An override has to call this one, or the other buttons stay selected.
void SelectionButton::OnSelected()
{
    for (const Ref<SelectionButton>& other : _groupOtherButtons)
        other->Deselect();
}
