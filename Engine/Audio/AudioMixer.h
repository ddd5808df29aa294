#pragma once

#include "Engine/Data/Asset.h"

#include <optional>

namespace Engine {

/// A bus that sources play through. Volumes are decibels, added up along the parents; -80 is silence.
/// In data: parent, volume, exposedVolume (the name under which the mixer lets code set the volume).
class AudioMixerGroup final : public Asset {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    /// The amplitude factor, and the share of high frequencies, that a source in this group gets right now.
    float Gain() const;
    float Treble() const;
};

/// A mood for the mixer. In data: groups, [{group, volume (decibels added), treble (0 to 1)}].
class AudioSnapshot final : public Asset {
public:
    static void Describe(Type<AudioSnapshot>& type);
};

/// In data: groups.
class AudioMixer final : public Asset {
public:
    static void Describe(Type<AudioMixer>& type);

    /// Logs an error for a name that no group exposes.
    void SetParameter(std::string_view name, float decibels);
    std::optional<float> Parameter(std::string_view name) const;

    /// Glides from wherever it is, over real seconds. Groups that the snapshot does not list go back to normal.
    void TransitionTo(const AudioSnapshot& snapshot, float seconds);
};

} // namespace Engine
