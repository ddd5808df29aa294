/*
 * Plays fixed vibration patterns on a motor that others supply. A pulse is looked up as a span of
 * stretches; the player sends the first at once, and Step sends a later one when the time is up.
 * The player keeps a span, not a copy, which holds because the patterns are constants that live as
 * long as the program.
 */
#include "Engine/Haptics/Haptics.h"

#include "Engine/Scene/World.h"

namespace Engine {
namespace {

// Taps differ in weight; success rises, a warning falls, and a failure stutters.
constexpr Vibration SELECTION[] = {{0.25f, 0.02f}};
// Weak for 0.04 s, still for 0.06 s, then strong for 0.08 s, so the second tap starts 0.1 s in at
// the earliest.
constexpr Vibration SUCCESS[] = {{0.45f, 0.04f}, {0, 0.06f}, {0.9f, 0.08f}};
constexpr Vibration WARNING[] = {{0.9f, 0.1f}, {0, 0.1f}, {0.5f, 0.05f}};
constexpr Vibration FAILURE[] = {{0.7f, 0.06f}, {0, 0.05f}, {0.7f, 0.06f}, {0, 0.05f}, {1, 0.16f}};
constexpr Vibration LIGHT_IMPACT[] = {{0.35f, 0.04f}};
constexpr Vibration MEDIUM_IMPACT[] = {{0.65f, 0.07f}};
constexpr Vibration HEAVY_IMPACT[] = {{1, 0.12f}};
constexpr Vibration DEFAULT_PULSE[] = {{0.5f, 0.2f}};

/// Hands a pattern to the motor stretch by stretch, on real time.
class PatternPlayer final : public System {
public:
    static constexpr Phase PHASE = Phase::Audio;

    void SetMotor(IVibrationMotor* motor) { _motor = motor; }

    // The pattern must not be empty, since its first stretch is taken unchecked.
    void Play(std::span<const Vibration> pattern)
    {
        _remaining = pattern;
        StartNextStretch();
    }

    void Step() override
    {
        if (!_remaining.empty() && Time::UnscaledNow() >= _stretchEnd)
            StartNextStretch();
    }

private:
    void StartNextStretch()
    {
        const Vibration stretch = _remaining.front();
        _remaining = _remaining.subspan(1);
        // Counted from now, not from the planned end, so a slow frame delays the rest and skips
        // nothing.
        _stretchEnd = Time::UnscaledNow() + stretch.Seconds;
        if (_motor)
            _motor->Vibrate(stretch);
    }

    IVibrationMotor* _motor = nullptr;
    std::span<const Vibration> _remaining;
    double _stretchEnd = 0;
};

} // namespace

void Haptics::SetMotor(IVibrationMotor* motor)
{
    World::Get<PatternPlayer>().SetMotor(motor);
}

std::span<const Vibration> Haptics::PatternOf(HapticPulse pulse)
{
    switch (pulse) {
    case HapticPulse::Selection:
        return SELECTION;
    case HapticPulse::Success:
        return SUCCESS;
    case HapticPulse::Warning:
        return WARNING;
    case HapticPulse::Failure:
        return FAILURE;
    case HapticPulse::LightImpact:
        return LIGHT_IMPACT;
    case HapticPulse::MediumImpact:
        return MEDIUM_IMPACT;
    case HapticPulse::HeavyImpact:
        return HEAVY_IMPACT;
    }
    return DEFAULT_PULSE;
}

void Haptics::Play(HapticPulse pulse)
{
    World::Get<PatternPlayer>().Play(PatternOf(pulse));
}

} // namespace Engine
