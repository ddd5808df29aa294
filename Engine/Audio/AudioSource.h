#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays a clip, and stops when it is disabled or destroyed. It keeps its own real time, so the game runs the same with
/// or without an AudioOutput. In data: clip, group, volume (1), loop, playOnEnable; the method Play.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    const AssetRef<AudioClip>& Clip() const;
    void SetClip(AssetRef<AudioClip> clip);
    void SetGroup(AssetRef<AudioMixerGroup> group);

    /// 0 to 1.
    float Volume() const;
    void SetVolume(float volume);

    bool IsMuted() const;
    void SetMuted(bool muted);

    bool Loops() const;

    /// From the beginning. Does nothing without a clip, or on an inactive object.
    void Play();
    void Stop();
    bool IsPlaying() const;
};

} // namespace Engine
