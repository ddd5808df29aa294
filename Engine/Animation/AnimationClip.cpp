/*
 * Maps the data of a clip onto its fields, then checks it and settles its length. Later sampling
 * and event raising rely on what OnLoad establishes: keys in time order, and events in order
 * between 0 and the length.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Data/Type.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

static const Registration<AnimationClip> REGISTRATION;

void AnimationEvent::Describe(Type<AnimationEvent>& type)
{
    type.Field("time", &AnimationEvent::Time).Field("call", &AnimationEvent::Method);
}

void AnimationClip::Describe(Type<AnimationClip>& type)
{
    type.Field("name", &AnimationClip::_clipName)
        .Field("length", &AnimationClip::_length)
        .Field("loop", &AnimationClip::_loops)
        .Field("tracks", &AnimationClip::_tracks)
        .Field("events", &AnimationClip::_events);
}

std::string_view AnimationClip::ClipName() const
{
    return _clipName.empty() ? Name() : _clipName;
}

void AnimationClip::OnLoad()
{
    float lastTime = 0;
    for (const AnimationTrack& track : _tracks) {
        track.WrittenAt.Expect(!track.Keys.empty() && std::ranges::is_sorted(track.Keys, {}, &AnimationKey::Time),
                               "one or more keys, in time order");
        lastTime = std::max(lastTime, track.Keys.back().Time);
    }

    for (const AnimationEvent& event : _events)
        lastTime = std::max(lastTime, event.Time);
    // A written length wins even when the last key lies beyond it. Without one, a last key at 0.5
    // and an event at 0.2 give 0.5.
    _length = _length.value_or(lastTime);
    if (*_length < 0)
        throw std::invalid_argument("expected a length of 0 or more");
    // Starting from 0 also refuses a negative event time. Two events may share a time.
    for (float earliest = 0; const AnimationEvent& event : _events) {
        event.WrittenAt.Expect(event.Time >= earliest && event.Time <= *_length,
                               "the events in time order, within the clip's length");
        earliest = event.Time;
    }
}

} // namespace Engine
