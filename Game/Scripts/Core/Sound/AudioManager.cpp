/*
 * Plays short sounds on scene objects, starts the ambient sources after loading, and moves the
 * mixer between snapshots. A sound must pass CanPlay, which counts it, and then gets an
 * AudioSource of its own; after a wait of the clip's length the count goes down and the source is
 * destroyed. Both ends share _currentlyPlaying, so each counted sound has to reach
 * ForgetAudioClip. Snapshots work apart from this, with _currentType gathering the states entered
 * as flags.
 */
#include "Game/Scripts/Core/Sound/AudioManager.h"

#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Core/StaticPrefs.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Core/Random.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Waits.h"

#include <algorithm>

namespace Game::Scripts::Core::Sound {

using namespace Engine;

static const Registration<AudioManager> REGISTRATION;

static constexpr float SILENCE_DECIBELS = -80;

// The enum's values are combined as bits: With(1, 2) gives 3, and Without(3, 2) gives 1 again.
static AudioMixerSnapshotType With(AudioMixerSnapshotType flags, AudioMixerSnapshotType flag)
{
    return AudioMixerSnapshotType{static_cast<int>(flags) | static_cast<int>(flag)};
}

static AudioMixerSnapshotType Without(AudioMixerSnapshotType flags, AudioMixerSnapshotType flag)
{
    return AudioMixerSnapshotType{static_cast<int>(flags) & ~static_cast<int>(flag)};
}

void AudioClipLimit::Describe(Type<AudioClipLimit>& type)
{
    type.Field("audioClip", &AudioClipLimit::AudioClip).Field("limit", &AudioClipLimit::Limit);
}

void SnapshotByType::Describe(Engine::Type<SnapshotByType>& type)
{
    type.Field("type", &SnapshotByType::Type).Field("snapshot", &SnapshotByType::Snapshot);
}

void AudioManager::Describe(Type<AudioManager>& type)
{
    type.Field("masterMixer", &AudioManager::_masterMixer)
        .Field("audioClipLimits", &AudioManager::_audioClipLimits)
        .Field("defaultSoundsLimit", &AudioManager::_defaultSoundsLimit)
        .Field("snapshots", &AudioManager::_snapshots)
        .Field("snapshotTransitionDuration", &AudioManager::_snapshotTransitionDuration)
        .Field("sources", &AudioManager::_sources)
        .Method("SetState", &AudioManager::SetState)
        .Method("Resume", &AudioManager::Resume);
}

void AudioManager::OnCreate()
{
    Instance = this;
}

void AudioManager::OnStart()
{
    // SavedStateManager sets its Instance in OnCreate, so it might not be there yet during this
    // component's own OnCreate.
    SavedStateManager::Instance->SoundEnabledChanged.Subscribe(this, &AudioManager::UpdateVolume);
    // The saved setting is applied by hand, since the event comes only with a later
    // SetSoundEnabled.
    UpdateVolume(SavedStateManager::Instance->SoundEnabled());
    StartRoutine(StartAmbience());
}

Routine AudioManager::StartAmbience()
{
    while (!StaticPrefs::LoadingComplete())
        co_yield Wait::NextFrame();
    for (const auto& source : _sources)
        source->Play();
}

void AudioManager::UpdateVolume(bool soundOn)
{
    _masterMixer->SetParameter("masterVolume", soundOn ? 0 : SILENCE_DECIBELS);
    for (const auto& source : _sources)
        source->SetMuted(!soundOn);
}

void AudioManager::Play(SceneObject& go, const AssetRef<SoundProfile>& soundProfile)
{
    if (soundProfile && soundProfile->HasAudioClips())
        Play(go, Random::Pick(soundProfile->AudioClips()), soundProfile->GetAudioMixerGroup());
}

void AudioManager::Play(SceneObject& go, const AssetRef<AudioClip>& clip, const AssetRef<AudioMixerGroup>& mixerGroup)
{
    // CanPlay comes last because a yes already counts the clip as playing. A return after it would
    // leave that count raised.
    if (!clip || !CanPlay(clip))
        return;

    Log::Info("Play {}", clip->Name());
    AudioSource& source = go.Add<AudioSource>();
    source.SetClip(clip);
    source.SetGroup(mixerGroup);
    source.Play();
    AwaitPlaybackOver(source, clip).Forget();
}

// Takes both by value, because the coroutine outlives the call that starts it and references could
// dangle across the wait.
Task<> AudioManager::AwaitPlaybackOver(Ref<AudioSource> source, AssetRef<AudioClip> clip)
{
    co_await RealTimeDelay(clip->Length());
    ProcessPlaybackOver(source, clip);
}

void AudioManager::ProcessPlaybackOver(Ref<AudioSource> source, const AssetRef<AudioClip>& clip)
{
    // The count goes down even when the source has been destroyed along with its object. Otherwise
    // such sounds would use up the clip's limit for good.
    ForgetAudioClip(clip);
    if (source)
        source->Destroy();
}

bool AudioManager::CanPlay(const AssetRef<AudioClip>& clip)
{
    // Entries stay in the map when their count falls back to 0. With a limit of 2, two copies
    // bring the count to 2, and a third is refused until one of them is forgotten.
    const auto [entry, isFirstCopy] = _currentlyPlaying.try_emplace(clip, 0);
    if (!isFirstCopy && entry->second >= LimitOf(*clip))
        return false;
    ++entry->second;
    return true;
}

void AudioManager::ForgetAudioClip(const AssetRef<AudioClip>& clip)
{
    const auto entry = _currentlyPlaying.find(clip);
    if (entry != _currentlyPlaying.end() && entry->second > 0)
        --entry->second;
}

int AudioManager::LimitOf(const AudioClip& clip) const
{
    // Limits are matched by clip name, and the first match wins. Entries without a clip are passed
    // over.
    for (const AudioClipLimit& entry : _audioClipLimits) {
        if (entry.AudioClip && entry.AudioClip->Name() == clip.Name())
            return entry.Limit;
    }
    return _defaultSoundsLimit;
}

void AudioManager::SetState(AudioMixerSnapshotType type)
{
    // Resume is a command here and not a snapshot to look up: it takes the Menu flag away.
    if (type == AudioMixerSnapshotType::Resume)
        Resume();
    else
        TransitionTo(type);
}

void AudioManager::Resume()
{
    // Without the Menu flag there is nothing to resume from, so a repeated call starts no
    // transition.
    const AudioMixerSnapshotType resumed = Without(_currentType, AudioMixerSnapshotType::Menu);
    if (resumed == _currentType)
        return;
    // Stored before the transition, because TransitionTo only adds flags and would keep Menu set.
    _currentType = resumed;
    TransitionTo(AudioMixerSnapshotType::Default);
}

void AudioManager::TransitionTo(AudioMixerSnapshotType type)
{
    const auto entry = std::ranges::find(_snapshots, type, &SnapshotByType::Type);
    if (entry == _snapshots.end())
        throw std::logic_error("The audio manager has no snapshot for " + NameOf(type));
    // A type that is listed without a snapshot changes nothing, neither mixer nor flags, whereas
    // an unlisted type throws.
    if (!entry->Snapshot)
        return;
    _currentType = With(_currentType, type);
    _masterMixer->TransitionTo(*entry->Snapshot, _snapshotTransitionDuration);
}

} // namespace Game::Scripts::Core::Sound
