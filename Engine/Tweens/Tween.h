#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Core/Object.h"

#include <functional>
#include <memory>

namespace Engine {

class Playback;
class Timeline;

/// A handle to a change over time. Cheap to copy; the tween runs whether or not a handle is kept.
///
/// A tween first moves in the next tween phase, takes its start value when it begins, and dies silently with its
/// target. It runs on game time with Ease::Unset unless told otherwise. Every operation on an empty handle, or on
/// one whose tween has ended, does nothing.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    /// Hands a new playback to the world to run.
    explicit Tween(std::shared_ptr<Playback> playback);

    /// Whether the handle was ever given a tween.
    explicit operator bool() const { return _playback != nullptr; }

    Tween& Eased(Ease ease);
    Tween& Eased(Curve curve);
    Tween& Delayed(float seconds);
    Tween& Unscaled();

    /// Each replaces the earlier callback; null clears it.
    Tween& OnUpdate(Callback callback);
    Tween& OnComplete(Callback callback);

    /// Neither completed nor killed. A tween no longer runs by the time its completion callback does.
    bool IsRunning() const;

    /// Stops it where it is, without completing it.
    void Kill();

private:
    friend class Sequence;

    std::shared_ptr<Playback> _playback;
};

/// Tweens and callbacks on one time line. A tween belongs to the sequence it is put in; an empty handle is passed over.
/// However long a frame is, all that falls within it happens, in time order and then in the order of insertion.
/// An empty sequence completes in the next tween phase.
class Sequence : public Tween {
public:
    /// An empty handle.
    Sequence() = default;

    /// A new sequence that dies with its owner, so its callbacks may capture the owner's `this`.
    explicit Sequence(const Object& owner);

    /// At the end.
    Sequence& Append(Tween tween);
    Sequence& AppendCallback(Callback callback);
    Sequence& AppendInterval(float seconds);

    /// At the start of what was last appended.
    Sequence& Join(Tween tween);

    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& InsertCallback(float atSeconds, Callback callback);

private:
    /// Null unless it is running.
    Timeline* RunningTimeline() const;
};

} // namespace Engine
