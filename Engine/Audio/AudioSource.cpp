/*
 * Tracks each playing of a clip by its start time on the unscaled clock, and lists enabled sources
 * in the world's set, where the audio output finds them.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/ComponentSet.h"
#include "Engine/Scene/World.h"

namespace Engine {

static const Registration<AudioSource> REGISTRATION;

void AudioSource::Describe(Type<AudioSource>& type)
{
    type.Field("clip", &AudioSource::_clip)
        .Field("group", &AudioSource::_group)
        .Property("volume", &AudioSource::SetVolume)
        .Field("loop", &AudioSource::_loop);
}

void AudioSource::SetVolume(float volume)
{
    _volume = Clamp01(volume);
}

void AudioSource::Play()
{
    if (!_clip || !IsEnabled() || !Owner().IsActiveInHierarchy())
        return;

    // A new object each time, so that a restart can be told from the playing before it.
    _playback = std::make_unique<AudioPlayback>();
    _playback->Clip = _clip;
    _playback->StartTime = Time::UnscaledNow();
}

bool AudioSource::IsPlaying() const
{
    // Measures the clip that was started, which SetClip does not change.
    return _playback && (_loop || Time::UnscaledNow() - _playback->StartTime < _playback->Clip->Length());
}

void AudioSource::OnEnable()
{
    World::Get<ComponentSet<AudioSource>>().Add(*this);
}

void AudioSource::OnDisable()
{
    World::Get<ComponentSet<AudioSource>>().Remove(*this);
    Stop();
}

} // namespace Engine
