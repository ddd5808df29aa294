#pragma once

#include <span>

namespace Engine {

enum class HapticPulse { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// One stretch of a pulse's pattern.
struct Vibration {
    float Strength = 0; ///< 0 to 1; 0 is a pause.
    float Seconds = 0;

    bool operator==(const Vibration&) const = default;
};

/// Something that can shake: the platform's device, or a test's.
class IVibrationMotor {
public:
    virtual ~IVibrationMotor() = default;
    virtual void Vibrate(Vibration vibration) = 0;
};

namespace Haptics {

/// The motor must outlive the world, or be taken away with null. Without one, pulses are silent.
void SetMotor(IVibrationMotor* motor);

/// A value that is no HapticPulse has the default pulse's pattern.
std::span<const Vibration> PatternOf(HapticPulse pulse);

/// Starts the pattern at once, in place of any that is still running.
void Play(HapticPulse pulse);

} // namespace Haptics
} // namespace Engine
