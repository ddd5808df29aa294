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
    Vec2 Direction() const;

    /// Zeroes the direction and centres the knob.
    virtual void Reset();

    /// Like a drag.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;

    /// Raises Released, zeroes the direction and centres the knob.
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnStart() override;

    UITransform& Ring() const;
    UITransform& Knob() const;

    /// The anchored position that would put the ring at a screen position.
    Vec2 ScreenToAnchored(Vec2 screenPosition) const;
};

} // namespace Engine
