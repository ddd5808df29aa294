#pragma once

#include "Game/Scripts/Core/UIElement.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Joystick;
}

/// Holds the on-screen joystick.
class UIControls final : public UIElement {
public:
    static inline Engine::Ref<UIControls> Instance;

    static void Describe(Engine::Type<UIControls>& type);

    /// The joystick's direction in the xy plane.
    Engine::Vec3 GetDir() const;

private:
    void OnCreate() override;

    Engine::Ref<Engine::Joystick> _joystick;
};
