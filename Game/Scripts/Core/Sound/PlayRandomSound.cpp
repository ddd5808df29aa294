/*
 * Hands one randomly picked clip to the AudioManager on each call, together with the owning object
 * and the mixer group. The manager's limit on copies of a clip therefore applies here too.
 */
#include "Game/Scripts/Core/Sound/PlayRandomSound.h"

#include "Game/Scripts/Core/Sound/AudioManager.h"

#include "Engine/Core/Random.h"
#include "Engine/Data/Type.h"

namespace Game::Scripts::Core::Sound {

using namespace Engine;

static const Registration<PlayRandomSound> REGISTRATION;

void PlayRandomSound::Describe(Type<PlayRandomSound>& type)
{
    type.Field("identifier", &PlayRandomSound::_identifier)
        .Field("audioClips", &PlayRandomSound::_audioClips)
        .Field("audioMixerGroup", &PlayRandomSound::_audioMixerGroup)
        .Method("PlayRandom", &PlayRandomSound::PlayRandom);
}

void PlayRandomSound::PlayRandom()
{
    // With no clips there is nothing to pick from, so the call does nothing.
    if (!_audioClips.empty())
        AudioManager::Instance->Play(Owner(), Random::Pick(_audioClips), _audioMixerGroup);
}

} // namespace Game::Scripts::Core::Sound
