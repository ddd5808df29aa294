#pragma once

#include "Engine/Data/Asset.h"

#include <optional>
#include <vector>

namespace Engine {

/// A bus that sources play through. Volumes are decibels, added up along the parents; -80 is silence, and a source
/// is lifted by no more than 12 dB in all.
/// In data: parent, volume, exposedVolume (the name under which the mixer lets code set the volume).
class AudioMixerGroup final : public Asset {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    /// The amplitude factor, and the share of high frequencies, that a source in this group gets right now.
    float Gain() const;
    float Treble() const;

private:
    friend class AudioMixer;

    /// What a snapshot does to the group.
    struct Mood {
        float Volume = 0;
        float Treble = 1;
    };

    Mood CurrentMood() const;
    void GlideTo(Mood mood, float seconds);

    AssetRef<AudioMixerGroup> _parent;
    float _volume = 0;
    std::string _exposedVolume;

    Mood _glideFrom;
    Mood _glideTo;
    double _glideStart = 0;
    float _glideSeconds = 0;
};

/// A mood for the mixer. In data: groups, [{group, volume (decibels added), treble (0 to 1)}].
class AudioSnapshot final : public Asset {
public:
    static void Describe(Type<AudioSnapshot>& type);

private:
    friend class AudioMixer;

    struct Setting {
        static void Describe(Type<Setting>& type);

        AssetRef<AudioMixerGroup> Group;
        float Volume = 0;
        float Treble = 1;
    };

    std::vector<Setting> _groups;
};

/// The volumes and the mood of a set of groups, which last as long as the world. In data: groups.
class AudioMixer final : public Asset {
public:
    static void Describe(Type<AudioMixer>& type);

    /// Logs an error for a name that no group exposes.
    void SetParameter(std::string_view name, float decibels);
    std::optional<float> Parameter(std::string_view name) const;

    /// Glides from wherever it is, over real seconds. Groups that the snapshot does not list go back to normal.
    void TransitionTo(const AudioSnapshot& snapshot, float seconds);

private:
    void OnLoad() override;
    AudioMixerGroup* FindExposing(std::string_view name) const;

    std::vector<AssetRef<AudioMixerGroup>> _groups;
};

} // namespace Engine
