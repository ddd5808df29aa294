#pragma once

#include "Engine/Haptics/Haptics.h"

#include <SDL2/SDL_haptic.h>
#include <SDL2/SDL_joystick.h>

#include <memory>

namespace Engine {

/// The device's own vibrator, or else the first game controller that rumbles. Still when there is neither.
/// The application owns it, and it outlives the world.
class DeviceMotor final : public IVibrationMotor {
public:
    DeviceMotor();
    ~DeviceMotor() override;

    void Vibrate(Vibration vibration) override;

private:
    void FindVibrator();
    void FindController();

    bool _hasStartedDrivers;
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> _vibrator{nullptr, SDL_HapticClose};
    std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> _controller{nullptr, SDL_JoystickClose};
};

} // namespace Engine
