/*
 * Counts progress in clip lengths and raises the events that lie between the last raised place and
 * the current one.
 */
#include "Engine/Animation/Playhead.h"

#include "Engine/Animation/Rig.h"
#include "Engine/Core/Log.h"

#include <cmath>
#include <utility>

namespace Engine {
namespace {

/// In lengths. Allows for rounding, so that a whole number of frames never takes one more.
constexpr double TOLERANCE = 1e-6;

} // namespace

void Playhead::Restart(float fraction)
{
    _progress = fraction;
    // From the start, -1 lets an event at time 0 count as still to come.
    _raisedUpTo = fraction > 0 ? fraction : -1;
    ++_restarts;
}

void Playhead::Advance(float seconds, float length, bool loops)
{
    _loops = loops && length > 0;
    _progress = length > 0 ? _progress + seconds / length : 1;
    if (!_loops && _progress > 1 - TOLERANCE)
        _progress = 1;
}

float Playhead::Fraction() const
{
    return static_cast<float>(_loops ? _progress - std::floor(_progress) : _progress);
}

void Playhead::RaiseEvents(const AnimationClip& clip, Rig& rig)
{
    const double from = std::exchange(_raisedUpTo, _progress) + TOLERANCE;
    const double to = _progress + TOLERANCE;
    const std::uint32_t restarts = _restarts;
    const int lastRound = _loops ? static_cast<int>(to) : 0;

    for (int round = std::max(static_cast<int>(from), 0); round <= lastRound; ++round) {
        for (const AnimationEvent& event : clip.Events()) {
            // In a looping clip of 0.5 seconds, an event at 0.2 falls at 0.4, 1.4 and 2.4. Moving
            // from 1.9 to 2.5 checks rounds 1 and 2, and raises only the one at 2.4.
            const double moment = round + (clip.Length() > 0 ? double{event.Time} / clip.Length() : 0);
            if (moment > from && moment <= to && _restarts == restarts)
                Log::Guard([&] { rig.Call(event); });
        }
    }
}

} // namespace Engine
