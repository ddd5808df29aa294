/*
 * Registers the profile as a data type with its clips and mixer group; choosing and playing a clip
 * happens elsewhere.
 */
#include "Game/Scripts/Core/Sound/SoundProfile.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Core::Sound {

using namespace Engine;

static const Registration<SoundProfile> REGISTRATION;

void SoundProfile::Describe(Type<SoundProfile>& type)
{
    type.Field("audioClips", &SoundProfile::_audioClips).Field("audioMixerGroup", &SoundProfile::_audioMixerGroup);
}

} // namespace Game::Scripts::Core::Sound
