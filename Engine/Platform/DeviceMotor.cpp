/*
 * Plays each Vibration on one SDL device, chosen once in the constructor: the first haptic device
 * that accepts a simple rumble, or else the first joystick that can rumble. At most one of the two
 * handles is set, and Vibrate does nothing when neither is.
 */
#include "Engine/Platform/DeviceMotor.h"

#include <SDL2/SDL.h>

namespace Engine {

static constexpr Uint32 DRIVERS = SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK;

DeviceMotor::DeviceMotor() : _hasStartedDrivers(SDL_InitSubSystem(DRIVERS) == 0)
{
    if (!_hasStartedDrivers)
        return;
    FindVibrator();
    if (!_vibrator)
        FindController();
}

DeviceMotor::~DeviceMotor()
{
    // Closed by hand, because members are destroyed only after this body, when the drivers would
    // already have been stopped.
    _vibrator.reset();
    _controller.reset();
    if (_hasStartedDrivers)
        SDL_QuitSubSystem(DRIVERS);
}

void DeviceMotor::Vibrate(Vibration vibration)
{
    // Cut to whole milliseconds: 0.25 seconds gives 250.
    const auto milliseconds = static_cast<Uint32>(vibration.Seconds * 1000);
    if (_controller) {
        // Strength must lie between 0 and 1 to fit 16 bits: 0.5 gives 32767. Here 0 needs no case
        // of its own, since a rumble of no strength ends the one before.
        const auto strength = static_cast<Uint16>(vibration.Strength * SDL_MAX_UINT16);
        SDL_JoystickRumble(_controller.get(), strength, strength, milliseconds);
    } else if (_vibrator && vibration.Strength > 0) {
        SDL_HapticRumblePlay(_vibrator.get(), vibration.Strength, milliseconds);
    } else if (_vibrator) {
        SDL_HapticRumbleStop(_vibrator.get());
    }
}

void DeviceMotor::FindVibrator()
{
    for (int index = 0; index < SDL_NumHaptics() && !_vibrator; ++index) {
        _vibrator.reset(SDL_HapticOpen(index));
        if (_vibrator && SDL_HapticRumbleInit(_vibrator.get()) != 0)
            _vibrator.reset();
    }
}

void DeviceMotor::FindController()
{
    for (int index = 0; index < SDL_NumJoysticks() && !_controller; ++index) {
        _controller.reset(SDL_JoystickOpen(index));
        if (_controller && !SDL_JoystickHasRumble(_controller.get()))
            _controller.reset();
    }
}

} // namespace Engine
