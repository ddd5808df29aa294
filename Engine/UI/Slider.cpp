/*
 * Maps the pointer's place along the track to a value, and the value back to the fill and the
 * handle's anchors. Presses and drags both go through SetValue, which redraws and raises the event
 * on a real change. OnLoad makes sure that the range is not empty, which ShowValue's division
 * relies on.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/Image.h"

namespace Engine {

static const Registration<Slider> REGISTRATION;

void Slider::Describe(Type<Slider>& type)
{
    type.Extends<Control>()
        .Field("value", &Slider::_value)
        .Field("min", &Slider::_min)
        .Field("max", &Slider::_max)
        .Field("fill", &Slider::_fill)
        .Field("handle", &Slider::_handle);
}

void Slider::SetValue(float value)
{
    value = std::clamp(value, _min, _max);
    // Compared after clamping, so dragging on past an end raises nothing.
    if (std::exchange(_value, value) == value)
        return;
    ShowValue();
    ValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    OnPointerDrag(event);
}

void Slider::OnPointerDrag(const PointerEvent& event)
{
    // The handle's parent is the stretch that it travels, so the handle stays under the finger.
    const auto& track = (_handle ? _handle->Parent()->Owner() : Owner()).Get<UITransform>();
    const Rect area = track.LocalRect();
    // On a track from -50 to 50, a local x of 25 is a share of 0.75, or 7.5 in a range of 0 to 10.
    if (IsInteractable() && area.Size().x > 0)
        SetValue(Lerp(_min, _max, (track.ToLocal({event.Position, 0}).x - area.Min.x) / area.Size().x));
}

void Slider::OnLoad()
{
    if (_max <= _min)
        throw std::invalid_argument("expected a slider's max to be above its min");

    Control::OnLoad();
    // Set directly, so loading raises no event.
    _value = std::clamp(_value, _min, _max);
    ShowValue();
}

void Slider::ShowValue()
{
    const float share = (_value - _min) / (_max - _min);
    if (_fill)
        _fill->SetFill(share);
    if (_handle) {
        _handle->SetAnchorMin({share, _handle->AnchorMin().y});
        _handle->SetAnchorMax({share, _handle->AnchorMax().y});
    }
}

} // namespace Engine
