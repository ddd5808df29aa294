#pragma once

#include "Game/Scripts/Juice/JuiceConfigurations.h"

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/Tween.h"

#include <vector>

namespace Engine {
class AudioSource;
}

namespace Game::Scripts::Core::Sound {

/// Plays its songs round and round, in an order drawn once, with fades and a pause between them.
class MusicPlayer final : public Engine::Component {
public:
    static inline Engine::Ref<MusicPlayer> Instance;

    static void Describe(Engine::Type<MusicPlayer>& type);

    /// Cuts the song, or the pause after it, short.
    void PlayNext();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Engine::Task<> PlayForever();
    /// False when the song was cut short.
    Engine::Task<bool> PlaySingleEntry(Engine::CancellationToken token);
    void StartFades(Engine::AudioSource& song);
    void OnMusicComplete();
    void RenewToken();

    std::vector<Engine::Ref<Engine::AudioSource>> _audioSources; ///< One for each song.
    float _delayBetweenPlaybacks = 0;                            ///< Real seconds.
    Juice::SmoothingConfiguration _fadeInConfiguration;
    Juice::SmoothingConfiguration _fadeOutConfiguration;
    std::vector<Engine::Ref<Engine::AudioSource>> _orderedSource;
    std::size_t _currentIndex = 0;
    Engine::Task<bool> _currentPlayTask;
    Engine::CancellationSource _tokenSource;
    Engine::CancellationToken _currentToken;
    Engine::Sequence _playbackSq;
};

} // namespace Game::Scripts::Core::Sound
