#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Data/Asset.h"

#include <vector>

namespace Game::Scripts::Core::Sound {

/// The takes of one sound, and the mixer group that they play through.
class SoundProfile final : public Engine::Asset {
public:
    static void Describe(Engine::Type<SoundProfile>& type);

    const std::vector<Engine::AssetRef<Engine::AudioClip>>& AudioClips() const { return _audioClips; }
    const Engine::AssetRef<Engine::AudioMixerGroup>& GetAudioMixerGroup() const { return _audioMixerGroup; }
    bool HasAudioClips() const { return !_audioClips.empty(); }

private:
    std::vector<Engine::AssetRef<Engine::AudioClip>> _audioClips;
    Engine::AssetRef<Engine::AudioMixerGroup> _audioMixerGroup;
};

} // namespace Game::Scripts::Core::Sound
