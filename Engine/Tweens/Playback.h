#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Tweens/Tween.h"

namespace Engine {

/// What a Tween handle stands for: something that plays out over time. The TweenRunner plays it, or else the Timeline
/// that it was put in. Its times are seconds since it was started, the delay included.
class Playback {
public:
    Curve Easing{Ease::Unset};
    float Delay = 0;
    bool IsUnscaled = false;
    bool IsInTimeline = false;
    Tween::Callback OnUpdate;
    Tween::Callback OnComplete;

    explicit Playback(const Object& target) : _target(target) {}
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    virtual ~Playback() = default;

    bool IsOf(const Object& target) const { return _target.Get() == &target; }
    bool IsRunning() const { return !_hasEnded && _target; }
    double Elapsed() const { return _elapsed; }

    /// Without the delay.
    virtual double Duration() const = 0;

    /// When it next begins, ends or calls back.
    double NextMoment() const { return _hasBegun ? Delay + NextMomentOfPlay() : Delay; }

    void AdvanceTo(double time);

    /// Only marks it, since one of its own functions may be the caller.
    virtual void Kill() { _hasEnded = true; }

    /// Kills it and drops its functions, which often hold a handle to it. Never called while it is being advanced.
    virtual void Release();

protected:
    static void Call(Tween::Callback callback);

    /// These two count from the end of the delay. Play gives true when it has reached its end.
    virtual double NextMomentOfPlay() const = 0;
    virtual bool Play(double time) = 0;

private:
    Ref<const Object> _target;
    double _elapsed = 0;
    bool _hasBegun = false;
    bool _hasEnded = false;
};

} // namespace Engine
