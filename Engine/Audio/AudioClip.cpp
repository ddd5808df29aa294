#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/VorbisReader.h"
#include "Engine/Data/Content.h"
#include "Engine/Data/Type.h"

namespace Engine {

static const Registration<AudioClip> REGISTRATION;

void AudioClip::OnLoad()
{
    const auto file = Content::Current().FindFile(Path(), FILE_EXTENSION);
    if (!file)
        throw std::invalid_argument("expected the path of an Ogg Vorbis file");
    _file = *file;
    _length = VorbisReader(_file).Seconds();
}

} // namespace Engine
