#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/VorbisReader.h"
#include "Engine/Core/WorkTally.h"
#include "Engine/Data/Content.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/Preparation.h"

#include <memory>

namespace Engine {

static const Registration<AudioClip> REGISTRATION;

namespace {

/// About what decoding takes on a desktop core, on a worker, and loading its clip to hand it over.
constexpr double DECODING_MICROSECONDS_A_BYTE = 0.1;
constexpr double HANDING_MICROSECONDS = 700;

/// Every short clip, decoded on a worker, so that none is decoded in the frame in which it is first heard.
std::vector<Preparation::Piece> PlanSounds()
{
    const Content& content = Content::Current();
    std::vector<Preparation::Piece> pieces;
    for (std::string& path : content.List("", AudioClip::FILE_EXTENSION)) {
        const std::optional<std::filesystem::path> file = content.FindFile(path, AudioClip::FILE_EXTENSION);
        const auto bytes = static_cast<double>(content.FileSize(path, AudioClip::FILE_EXTENSION));
        const auto sound = std::make_shared<std::optional<AudioClip::Sound>>();
        const auto decode = [sound, file = file.value_or("")] {
            if (VorbisReader(file).Seconds() <= AudioClip::LONGEST_DECODED)
                *sound = AudioClip::Decode(file);
        };
        const auto handOver = [sound, path = std::move(path)] {
            if (*sound)
                Assets::Load<AudioClip>(path)->SetDecoded(std::move(**sound));
            sound->reset();
        };
        pieces.push_back({.Work = decode,
                          .Finish = handOver,
                          .Cost = HANDING_MICROSECONDS,
                          .WorkCost = bytes * DECODING_MICROSECONDS_A_BYTE});
    }
    return pieces;
}

const Preparation::Share SOUNDS(Preparation::Stage::Sounds, PlanSounds);

} // namespace

AudioClip::Sound AudioClip::Decode(const std::filesystem::path& file)
{
    WorkTally::Add(WorkTally::Kind::Decoding);
    VorbisReader reader(file);
    return {reader.Channels(), reader.Rate(), reader.Read(reader.FrameCount())};
}

void AudioClip::OnLoad()
{
    const auto file = Content::Current().FindFile(Path(), FILE_EXTENSION);
    if (!file)
        throw std::invalid_argument("expected the path of an Ogg Vorbis file");
    _file = *file;
    _length = VorbisReader(_file).Seconds();
}

} // namespace Engine
