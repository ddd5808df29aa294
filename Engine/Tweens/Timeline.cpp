/*
 * Plays nested playbacks and callbacks on one clock. Entries are placed by start time, and Play
 * then steps through each moment at which something starts, ends or calls back, before advancing
 * to the frame's own time. Callbacks may add entries or kill the timeline meanwhile, so the walks
 * recheck the size and IsRunning at every step.
 */
#include "Engine/Tweens/Timeline.h"

#include "Engine/Core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine {

// With a duration of 2, appending 3 seconds returns 2 and leaves a duration of 5.
double Timeline::Append(double seconds)
{
    _joinTime = _duration;
    _duration += std::max(seconds, 0.0);
    return _joinTime;
}

void Timeline::Insert(double time, const std::shared_ptr<Playback>& playback)
{
    // Refusing itself prevents a timeline that owns and advances itself.
    if (!playback || !playback->IsRunning() || playback->IsInTimeline || playback.get() == this)
        return;
    playback->IsInTimeline = true;
    _entries.push_back({.Start = time, .Nested = playback});
    // Delay and duration are read here once; a delay set later does not lengthen the timeline.
    _duration = std::max(_duration, time + playback->Delay + playback->Duration());
}

void Timeline::Insert(double time, Tween::Callback callback)
{
    _entries.push_back({.Start = time, .Callback = std::move(callback)});
    _duration = std::max(_duration, time);
}

void Timeline::Kill()
{
    Playback::Kill();
    for (const Entry& entry : _entries) {
        if (entry.Nested)
            entry.Nested->Kill();
    }
}

void Timeline::Release()
{
    Playback::Release();
    // The entries are taken out first, so code run while captures are freed finds an empty list.
    for (const Entry& entry : std::exchange(_entries, {})) {
        if (entry.Nested)
            entry.Nested->Release();
    }
}

double Timeline::NextMomentOfPlay() const
{
    const double moment = NextMomentOfEntries();
    return std::isinf(moment) ? _duration : moment;
}

bool Timeline::Play(double time)
{
    // Stopping at every moment on the way keeps things in order, and gives each tween its true start value.
    for (double moment = NextMomentOfEntries(); IsRunning() && Time::HasReached(time, moment);
         moment = NextMomentOfEntries()) {
        // Running entries reach the moment before new ones start, so a tween starting at 1 sees
        // the final value of one ending at 1.
        AdvanceStarted(moment);
        StartDue(moment);
    }
    AdvanceStarted(time);
    // An entry that outlasts the computed duration still holds back the end.
    return Time::HasReached(time, _duration) && std::ranges::none_of(_entries, &Entry::IsPending);
}

double Timeline::NextMomentOfEntries() const
{
    double moment = std::numeric_limits<double>::infinity();
    for (const Entry& entry : _entries) {
        // A started callback is no longer pending, so a started entry here has a playback.
        if (entry.IsPending())
            moment = std::min(moment, entry.Start + (entry.HasStarted ? entry.Nested->NextMoment() : 0));
    }
    return moment;
}

// Both walks go by index, because a callback may add entries.

void Timeline::AdvanceStarted(double time)
{
    for (std::size_t i = 0; i < _entries.size() && IsRunning(); ++i) {
        const Entry& entry = _entries[i];
        if (entry.HasStarted && entry.Nested)
            entry.Nested->AdvanceTo(time - entry.Start);
    }
}

void Timeline::StartDue(double time)
{
    for (std::size_t i = 0; i < _entries.size() && IsRunning(); ++i) {
        Entry& entry = _entries[i];
        if (entry.HasStarted || !Time::HasReached(time, entry.Start))
            continue;
        // Marked before anything runs, because a callback may add entries and move the vector,
        // after which this reference must not be used.
        entry.HasStarted = true;
        if (entry.Nested)
            entry.Nested->AdvanceTo(time - entry.Start);
        else
            Call(std::exchange(entry.Callback, nullptr));
    }
}

} // namespace Engine
