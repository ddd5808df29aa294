#pragma once

#include "Game/Scripts/Core/Sound/SoundProfile.h"

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

#include <map>
#include <vector>

namespace Engine {
class AudioSource;
}

namespace Game::Scripts::Core::Sound {

/// Flags. Resume is a request to leave Menu, and is never held.
enum class AudioMixerSnapshotType { None = 0, Default = 1, Menu = 2, Resume = 4 };

struct AudioClipLimit {
    static void Describe(Engine::Type<AudioClipLimit>& type);

    Engine::AssetRef<Engine::AudioClip> AudioClip; ///< Matched by name.
    int Limit = 0;                                 ///< Copies that may sound at once.
};

struct SnapshotByType {
    static void Describe(Engine::Type<SnapshotByType>& type);

    AudioMixerSnapshotType Type = AudioMixerSnapshotType::None;
    Engine::AssetRef<Engine::AudioSnapshot> Snapshot;
};

/// Plays the game's one-shot sounds and its ambience, and runs the mixer. One lives in the game scene.
class AudioManager final : public Engine::Component {
public:
    static inline Engine::Ref<AudioManager> Instance;

    static void Describe(Engine::Type<AudioManager>& type);

    /// One of the profile's clips, at random. A missing or empty profile plays nothing.
    void Play(Engine::SceneObject& go, const Engine::AssetRef<SoundProfile>& soundProfile);
    /// The sound belongs to the object, and falls silent with it. A missing clip, or one at its limit, plays nothing.
    void Play(Engine::SceneObject& go, const Engine::AssetRef<Engine::AudioClip>& clip,
              const Engine::AssetRef<Engine::AudioMixerGroup>& mixerGroup);

    /// Throws std::logic_error for a type that has no entry among the snapshots.
    void SetState(AudioMixerSnapshotType type);
    /// Leaves the menu's snapshot, if it is held.
    void Resume();
    void UpdateVolume(bool soundOn);

    /// Counts one more copy of the clip, unless it is at its limit. A clip's very first copy is always allowed.
    bool CanPlay(const Engine::AssetRef<Engine::AudioClip>& clip);
    void ForgetAudioClip(const Engine::AssetRef<Engine::AudioClip>& clip);
    /// Gives the clip's count back, also when the source is already gone.
    void ProcessPlaybackOver(Engine::Ref<Engine::AudioSource> source, const Engine::AssetRef<Engine::AudioClip>& clip);

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Routine StartAmbience();
    Engine::Task<> AwaitPlaybackOver(Engine::Ref<Engine::AudioSource> source, Engine::AssetRef<Engine::AudioClip> clip);
    int LimitOf(const Engine::AudioClip& clip) const;
    void TransitionTo(AudioMixerSnapshotType type);

    Engine::AssetRef<Engine::AudioMixer> _masterMixer;
    std::vector<AudioClipLimit> _audioClipLimits;
    int _defaultSoundsLimit = 0;
    std::vector<SnapshotByType> _snapshots;
    float _snapshotTransitionDuration = 0.5f;
    std::vector<Engine::Ref<Engine::AudioSource>> _sources; ///< The ambience.
    std::map<Engine::AssetRef<Engine::AudioClip>, int> _currentlyPlaying;
    AudioMixerSnapshotType _currentType = AudioMixerSnapshotType::Default;
};

} // namespace Game::Scripts::Core::Sound
