/*
 * Measures the pointer from the ring's centre in radii of the ring, and derives both the direction
 * and the knob's place from that. Presses and drags share one path, while release, Reset and the
 * start all end in Center.
 */
#include "Engine/UI/Joystick.h"

#include "Engine/Data/Type.h"

namespace Engine {

static const Registration<Joystick> REGISTRATION;

void Joystick::Describe(Type<Joystick>& type)
{
    type.Field("ring", &Joystick::_ring)
        .Field("knob", &Joystick::_knob)
        .Field("knobRange", &Joystick::_knobRange)
        .Field("deadZone", &Joystick::_deadZone);
}

void Joystick::Reset()
{
    Center();
}

void Joystick::OnPointerDown(const PointerEvent& event)
{
    OnPointerDrag(event);
}

void Joystick::OnPointerDrag(const PointerEvent& event)
{
    const Rect ring = _ring->LocalRect();
    const Vec2 radius = ring.Size() / 2.0f;
    // A ring without area would divide by zero, so the last direction stays.
    if (radius.x <= 0 || radius.y <= 0)
        return;

    const Vec2 pull = (Vec2(_ring->ToLocal({event.Position, 0})) - ring.Center()) / radius;
    const float length = glm::length(pull);
    // With a radius of 100, a pointer 50 to the right gives 0.5, and one at 150 is cut from 1.5 to
    // 1.
    _direction = length > _deadZone ? pull / std::max(length, 1.0f) : Vec2(0);
    _knob->SetAnchoredPosition(_direction * radius * _knobRange);
}

void Joystick::OnPointerUp(const PointerEvent&)
{
    // Raised before centring, so listeners can still read the last direction.
    Released.Raise();
    Center();
}

void Joystick::OnStart()
{
    const Vec2 middle(0.5f);
    _ring->SetPivot(middle);
    _knob->SetAnchorMin(middle);
    _knob->SetAnchorMax(middle);
    _knob->SetPivot(middle);
    Center();
}

Vec2 Joystick::ScreenToAnchored(Vec2 screenPosition) const
{
    const Vec3 local = _ring->Parent() ? _ring->Parent()->ToLocal({screenPosition, 0}) : Vec3(screenPosition, 0);
    return _ring->AnchoredPosition() + Vec2(local - _ring->LocalPosition());
}

void Joystick::Center()
{
    _direction = {};
    _knob->SetAnchoredPosition({});
}

} // namespace Engine
