#pragma once

#include <cstdint>

namespace Engine {

class AnimationClip;
class Rig;

/// A place in a clip, counted in lengths so that blended clips keep in step, and how far its events have been raised.
class Playhead {
public:
    /// Events before this fraction of the clip are passed over, and so are any still due from before the call.
    void Restart(float fraction = 0);

    void Advance(float seconds, float length, bool loops);

    /// From 0 to 1.
    float Fraction() const;

    /// Whether a clip that does not loop has reached its end.
    bool HasEnded() const { return !_loops && _progress >= 1; }

    /// Raises the events passed since the last call, in order, until a handler restarts the playhead.
    void RaiseEvents(const AnimationClip& clip, Rig& rig);
    void SkipEvents() { _raisedUpTo = _progress; }

private:
    double _progress = 0;
    double _raisedUpTo = -1;
    bool _loops = false;
    std::uint32_t _restarts = 0;
};

} // namespace Engine
