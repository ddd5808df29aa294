#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// One playing of a clip. It lives from AudioSource::Play until the source is stopped or plays again.
struct AudioPlayback final : Object {
    AssetRef<AudioClip> Clip;
    double StartTime = 0; ///< On the unscaled clock.
};

/// Plays a clip, and stops when it is disabled or destroyed. It keeps its own real time, so the game runs the same with
/// or without an AudioOutput. In data: clip, group, volume (1), loop.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    const AssetRef<AudioClip>& Clip() const { return _clip; }
    void SetClip(AssetRef<AudioClip> clip) { _clip = std::move(clip); }

    const AssetRef<AudioMixerGroup>& Group() const { return _group; }
    void SetGroup(AssetRef<AudioMixerGroup> group) { _group = std::move(group); }

    /// 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool muted) { _isMuted = muted; }

    bool Loops() const { return _loop; }

    /// From the beginning. Does nothing without a clip, or on an inactive object.
    void Play();
    void Stop() { _playback.reset(); }
    bool IsPlaying() const;

    /// Null while it is stopped. It outlasts the clip, so that a device that runs late can play to the end.
    const AudioPlayback* CurrentPlayback() const { return _playback.get(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    AssetRef<AudioClip> _clip;
    AssetRef<AudioMixerGroup> _group;
    float _volume = 1;
    bool _loop = false;

    bool _isMuted = false;
    std::unique_ptr<AudioPlayback> _playback;
};

} // namespace Engine
