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
        .Field("isSelected", &SelectionButton::_isSelected)
        .Field("isSelectable", &SelectionButton::_isSelectable);
}

void SelectionButton::OnCreate()
{
    _baseScale = GetTransform().LocalScale().x;
}

void SelectionButton::Initialize(const std::vector<Ref<SelectionButton>>& selectionGroupButtons)
{
    _button = Owner().Find<Button>();
    _buttonImage = Owner().Find<Image>();
    _groupOtherButtons = selectionGroupButtons;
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
    if (!_isSelectable)
        return;
    AnimateSelection(SELECTED_UPSCALE, SELECTION_SECONDS);
    OnSelected();
    _isSelected = true;
}

void SelectionButton::Deselect()
{
    if (!_isSelected)
        return;
    AnimateDeselection(SELECTION_SECONDS);
    OnDeselected();
    _isSelected = false;
}

void SelectionButton::AnimateSelection(float upscaleValue, float pulseDuration)
{
    Tweens::Scale(GetTransform(), Vec3((1 + upscaleValue) * _baseScale), pulseDuration);
}

void SelectionButton::AnimateDeselection(float pulseDuration)
{
    Tweens::Scale(GetTransform(), Vec3(_baseScale), pulseDuration);
}

void SelectionButton::Update()
{
    if (!_isPressing || !_groupScrollRect || _isScrollingInitiated)
        return;
    if (glm::distance(Input::PointerPosition(), _touchPivot) > _groupScrollRect->ScrollThreshold()) {
        _isScrollingInitiated = true;
        _groupScrollRect->StartScrolling();
    }
}

void SelectionButton::OnPressed()
{
    _touchPivot = Input::PointerPosition();
    _isPressing = true;
    _isScrollingInitiated = false;
}

void SelectionButton::OnReleased()
{
    _isPressing = false;
    if (_isSelectable && _isSelected)
        AnimateSelection(SELECTED_UPSCALE, SELECTION_SECONDS);
    if (_isScrollingInitiated)
        _groupScrollRect->StopScrolling();
    else
        Select();
}

void SelectionButton::OnSelected()
{
    for (const Ref<SelectionButton>& other : _groupOtherButtons)
        other->Deselect();
}
