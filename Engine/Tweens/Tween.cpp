/*
 * Handles share one playback with the TweenRunner, so a setting or kill through one copy affects
 * them all. A Sequence's playback is a Timeline, and putting a tween in it hands the tween over
 * from the runner to that timeline.
 */
#include "Engine/Tweens/Tween.h"

#include "Engine/Scene/World.h"
#include "Engine/Tweens/Timeline.h"
#include "Engine/Tweens/TweenRunner.h"

namespace Engine {

Tween::Tween(std::shared_ptr<Playback> playback) : _playback(std::move(playback))
{
    World::Get<TweenRunner>().Add(_playback);
}

Tween& Tween::Eased(Ease ease)
{
    return Eased(Curve(ease));
}

Tween& Tween::Eased(Curve curve)
{
    if (IsRunning())
        _playback->Easing = std::move(curve);
    return *this;
}

Tween& Tween::Delayed(float seconds)
{
    if (IsRunning())
        _playback->Delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::Unscaled()
{
    // The runner reads this only for playbacks outside a timeline; a nested tween follows the
    // clock of its sequence.
    if (IsRunning())
        _playback->IsUnscaled = true;
    return *this;
}

Tween& Tween::OnUpdate(Callback callback)
{
    if (IsRunning())
        _playback->OnUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback)
{
    if (IsRunning())
        _playback->OnComplete = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const
{
    // Also false once the target has died, not only after completion or a kill.
    return _playback && _playback->IsRunning();
}

void Tween::Kill()
{
    if (_playback)
        _playback->Kill();
}

Sequence::Sequence(const Object& owner) : Tween(std::make_shared<Timeline>(owner)) {}

Sequence& Sequence::Append(Tween tween)
{
    // Checked before Append(0), which moves the join time. After tweens of 2 and 1 seconds the
    // join time is 2, and appending an ended tween must leave it there.
    if (Timeline* timeline = RunningTimeline(); timeline && tween.IsRunning())
        timeline->Insert(timeline->Append(0), tween._playback);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback)
{
    // Takes no time, but a following Join starts together with this callback.
    if (Timeline* timeline = RunningTimeline())
        timeline->Insert(timeline->Append(0), std::move(callback));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // The interval also counts as the last thing appended, so a following Join starts with it, not
    // after it.
    if (Timeline* timeline = RunningTimeline())
        timeline->Append(seconds);
    return *this;
}

Sequence& Sequence::Join(Tween tween)
{
    if (Timeline* timeline = RunningTimeline())
        timeline->Insert(timeline->JoinTime(), tween._playback);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween)
{
    // Leaves the join time alone, but may extend the end from which later appends continue.
    if (Timeline* timeline = RunningTimeline())
        timeline->Insert(atSeconds, tween._playback);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback)
{
    if (Timeline* timeline = RunningTimeline())
        timeline->Insert(atSeconds, std::move(callback));
    return *this;
}

Timeline* Sequence::RunningTimeline() const
{
    return IsRunning() ? dynamic_cast<Timeline*>(_playback.get()) : nullptr;
}

} // namespace Engine
