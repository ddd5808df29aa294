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
        if (track.Keys.empty() || !std::ranges::is_sorted(track.Keys, {}, &AnimationKey::Time))
            throw std::invalid_argument("expected keys in time order for '" + track.Field + "' of " + track.Target);
        lastTime = std::max(lastTime, track.Keys.back().Time);
    }

    if (!std::ranges::is_sorted(_events, {}, &AnimationEvent::Time))
        throw std::invalid_argument("expected events in time order");
    if (!_length)
        _length = _events.empty() ? lastTime : std::max(lastTime, _events.back().Time);
    if (*_length < 0)
        throw std::invalid_argument("expected a length of 0 or more");
    for (const AnimationEvent& event : _events) {
        if (event.Time < 0 || event.Time > *_length)
            throw std::invalid_argument("expected the event '" + event.Method + "' within the clip's length");
    }
}

} // namespace Engine
