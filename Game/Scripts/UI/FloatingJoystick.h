#pragma once

#include "Engine/UI/Joystick.h"

/// A joystick whose ring jumps under the finger, and rests half transparent where it was created.
class FloatingJoystick final : public Engine::Joystick {
public:
    static void Describe(Engine::Type<FloatingJoystick>& type);

    /// Of the ring and the knob.
    void SetAlpha(float alpha);
    void Reset() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Vec3 _defPos{0};
};
