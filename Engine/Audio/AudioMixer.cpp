/*
 * Works out how loud and how bright each group sounds, from its own volume, the mood it is gliding
 * to and its parents. Nothing is updated from frame to frame: a glide is kept as two moods and a
 * start time, and is evaluated whenever a gain is asked for. The mixer finds groups by exposed
 * name to set volumes, and starts the glides.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/Type.h"

#include <cmath>

namespace Engine {

static const Registration<AudioMixerGroup> GROUP_REGISTRATION;
static const Registration<AudioSnapshot> SNAPSHOT_REGISTRATION;
static const Registration<AudioMixer> MIXER_REGISTRATION;

static constexpr float SILENCE_DECIBELS = -80;

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type)
{
    type.Field("parent", &AudioMixerGroup::_parent)
        .Field("volume", &AudioMixerGroup::_volume)
        .Field("exposedVolume", &AudioMixerGroup::_exposedVolume);
}

float AudioMixerGroup::Gain() const
{
    // A volume of -6 with a mood of -14 makes -20 decibels, a factor of 0.1. Multiplying by the
    // parent's factor is the same as adding its decibels.
    const float decibels = _volume + CurrentMood().Volume;
    const float ownGain = decibels <= SILENCE_DECIBELS ? 0 : std::pow(10.0f, decibels / 20);
    return ownGain * (_parent ? _parent->Gain() : 1);
}

float AudioMixerGroup::Treble() const
{
    return CurrentMood().Treble * (_parent ? _parent->Treble() : 1);
}

AudioMixerGroup::Mood AudioMixerGroup::CurrentMood() const
{
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - _glideStart);
    // Also covers a group that has never glided and a glide of 0 seconds, so the division below
    // never has a zero divisor.
    if (elapsed >= _glideSeconds)
        return _glideTo;

    const float progress = elapsed / _glideSeconds;
    return {Lerp(_glideFrom.Volume, _glideTo.Volume, progress), Lerp(_glideFrom.Treble, _glideTo.Treble, progress)};
}

void AudioMixerGroup::GlideTo(Mood mood, float seconds)
{
    // Must be read before the fields below change, so that a glide cut short goes on from where it
    // is, without a jump.
    _glideFrom = CurrentMood();
    _glideTo = mood;
    _glideStart = Time::UnscaledNow();
    _glideSeconds = seconds;
}

void AudioSnapshot::Setting::Describe(Type<Setting>& type)
{
    type.Field("group", &Setting::Group).Field("volume", &Setting::Volume).Field("treble", &Setting::Treble);
}

void AudioSnapshot::Describe(Type<AudioSnapshot>& type)
{
    type.Field("groups", &AudioSnapshot::_groups);
}

void AudioMixer::Describe(Type<AudioMixer>& type)
{
    type.Field("groups", &AudioMixer::_groups);
}

void AudioMixer::OnLoad()
{
    // The other methods use every entry without testing it for null.
    if (std::ranges::count(_groups, nullptr) > 0)
        throw std::invalid_argument("expected a group in every entry of groups");
}

void AudioMixer::SetParameter(std::string_view name, float decibels)
{
    if (AudioMixerGroup* group = FindExposing(name))
        group->_volume = decibels;
    else
        Log::Error("No audio mixer group exposes \"{}\"", name);
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const
{
    const AudioMixerGroup* group = FindExposing(name);
    return group ? std::optional(group->_volume) : std::nullopt;
}

void AudioMixer::TransitionTo(const AudioSnapshot& snapshot, float seconds)
{
    for (const auto& group : _groups) {
        // Stays at 0 decibels and full treble for a group that is not listed; of several settings
        // for one group, the last wins.
        AudioMixerGroup::Mood mood;
        for (const AudioSnapshot::Setting& setting : snapshot._groups) {
            if (setting.Group == group)
                mood = {setting.Volume, Clamp01(setting.Treble)};
        }
        group->GlideTo(mood, seconds);
    }
}

AudioMixerGroup* AudioMixer::FindExposing(std::string_view name) const
{
    for (const auto& group : _groups) {
        // Groups that expose nothing have an empty name, which must not match. The first group
        // with the name is taken.
        if (!name.empty() && group->_exposedVolume == name)
            return group.get();
    }
    return nullptr;
}

} // namespace Engine
