/*
 * Squeezes a button while it is held and brings it back to the scale it had at creation. The
 * events of the CustomizableButton beside it drive this, tied together by the pressed flag: a
 * press sets it, a release clears it, and an exit leaves it set. WrapWithParent stands apart from
 * that path and only rearranges the hierarchy.
 */
#include "Game/Scripts/UI/Buttons/ButtonScaler.h"

#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/UI/Buttons/CustomizableButton.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/UITransform.h"
#include "Engine/Tweens/Tweens.h"

namespace Game::Scripts::UI::Buttons {

using namespace Engine;

static const Registration<ButtonScaler> REGISTRATION;

void ButtonScaler::Describe(Type<ButtonScaler>& type)
{
    type.Field("scaleOnClick", &ButtonScaler::_scaleOnClick)
        .Field("duration", &ButtonScaler::_duration)
        .Field("tapSoundProfile", &ButtonScaler::_tapSoundProfile)
        .Method("ToPressedState", &ButtonScaler::ToPressedState)
        .Method("ToNormalState", &ButtonScaler::ToNormalState)
        .Method("WrapWithParent", &ButtonScaler::WrapWithParent);
}

void ButtonScaler::OnCreate()
{
    // Both scale targets derive from this value, so quick repeated presses do not add up.
    _initScale = GetTransform().LocalScale();
    _customizableButton = Owner().Get<CustomizableButton>();
    _customizableButton->PointerUpEvent.Subscribe(this, &ButtonScaler::OnPointerUp);
    _customizableButton->PointerDownEvent.Subscribe(this, &ButtonScaler::OnPointerDown);
    _customizableButton->PointerExitEvent.Subscribe(this, &ButtonScaler::OnPointerExit);
}

void ButtonScaler::OnPointerDown()
{
    _pressed = true;
    ToPressedState();
}

void ButtonScaler::OnPointerUp()
{
    // Reads and clears the flag in one step, so a release without a press before it does nothing.
    if (std::exchange(_pressed, false))
        ToNormalState();
}

void ButtonScaler::OnPointerExit()
{
    // The flag stays set, so a release after leaving heads for the normal scale again, which is
    // the same target.
    if (_pressed)
        ToNormalState();
}

void ButtonScaler::ToPressedState()
{
    Core::HapticManager::Instance->Play(HapticPulse::LightImpact);
    Core::Sound::AudioManager::Instance->Play(Owner(), _tapSoundProfile);
    ScaleTo(_initScale * _scaleOnClick);
}

void ButtonScaler::ToNormalState()
{
    ScaleTo(_initScale);
}

void ButtonScaler::ScaleTo(Vec3 scale)
{
    // Each direction takes half the duration: 0.3 gives 0.15 seconds. Unscaled time keeps the
    // squeeze going while the game's time is stopped.
    Tweens::Scale(GetTransform(), scale, _duration / 2).Unscaled();
}

void ButtonScaler::WrapWithParent()
{
    auto& button = Owner().Get<UITransform>();
    auto& holder = SceneObject::CreateUI(Owner().Name() + "Holder", button.Parent()).Get<UITransform>();
    // The holder copies the button's layout first, because the lines after the reparenting
    // overwrite it.
    holder.SetAnchorMin(button.AnchorMin());
    holder.SetAnchorMax(button.AnchorMax());
    holder.SetPivot(button.Pivot());
    holder.SetExtraSize(button.ExtraSize());
    holder.SetAnchoredPosition(button.AnchoredPosition());

    button.SetParent(&holder, Keep::Local);
    // Anchors at opposite corners with no extra size make the button follow the holder's size.
    button.SetAnchorMin({0, 0});
    button.SetAnchorMax({1, 1});
    button.SetExtraSize({0, 0});
    button.SetAnchoredPosition({0, 0});
}

} // namespace Game::Scripts::UI::Buttons
