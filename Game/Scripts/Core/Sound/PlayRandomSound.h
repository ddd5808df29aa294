#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Game::Scripts::Core::Sound {

/// A sound for data to bind to a button or an animation event.
class PlayRandomSound final : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayRandomSound>& type);

    void PlayRandom();

private:
    std::string _identifier; ///< A note for whoever edits the scene.
    std::vector<Engine::AssetRef<Engine::AudioClip>> _audioClips;
    Engine::AssetRef<Engine::AudioMixerGroup> _audioMixerGroup;
};

} // namespace Game::Scripts::Core::Sound
