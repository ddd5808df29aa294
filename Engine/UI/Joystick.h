#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Pointer.h"

namespace Engine {

class UITransform;

/// An on-screen stick: a knob that is dragged within a ring. In data: ring, knob, knobRange (1), deadZone (0).
class Joystick : public Component, public IPointerHandler {
public:
    static void Describe(Type<Joystick>& type);

    Event<> Released;

    /// At most 1 long.
    Vec2 Direction() const { return _direction; }

    /// Zeroes the direction and centres the knob.
    virtual void Reset();

    /// Like a drag.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;

    /// Raises Released, zeroes the direction and centres the knob.
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnStart() override;

    UITransform& Ring() const { return *_ring; }
    UITransform& Knob() const { return *_knob; }

    /// The anchored position that would put the ring at a screen position.
    Vec2 ScreenToAnchored(Vec2 screenPosition) const;

private:
    void Center();

    Ref<UITransform> _ring;
    Ref<UITransform> _knob;
    float _knobRange = 1; ///< How far the knob goes, in radii of the ring.
    float _deadZone = 0;  ///< In radii of the ring.

    Vec2 _direction;
};

} // namespace Engine
