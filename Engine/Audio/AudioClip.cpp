#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/VorbisReader.h"
#include "Engine/Core/WorkTally.h"
#include "Engine/Data/Content.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/Preparation.h"
#include "Engine/Scene/World.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

namespace Engine {

static const Registration<AudioClip> REGISTRATION;

namespace {

/// About what decoding takes on a desktop core, on a worker, and handing the sound over.
constexpr double DECODING_MICROSECONDS_A_BYTE = 0.1;
constexpr double HANDING_MICROSECONDS = 50;

/// Of the files that the load reads whole before decoding them: the game's short sounds take up to 31 kB.
constexpr std::uintmax_t LARGEST_WHOLE_READ = 256 * 1024;

/// At most what a file's decoded sound takes, which bounds how far the workers run ahead: the game's short sounds take
/// two to ten times their files, and none more than the longest that is decoded, in stereo at 48 kHz.
std::size_t DecodedBytesAtMost(std::uintmax_t fileBytes)
{
    constexpr std::uintmax_t DECODED_A_FILE_BYTE = 10;
    constexpr auto LONGEST = static_cast<std::uintmax_t>(AudioClip::LONGEST_DECODED * 48000 * 2 * sizeof(std::int16_t));
    return static_cast<std::size_t>(std::min(fileBytes * DECODED_A_FILE_BYTE, LONGEST));
}

/// Sounds decoded ahead for clips that are not loaded yet. Each clip takes its own as it loads, and then has no file to
/// read: opening one to learn its length takes longer than the rest of a clip's load.
struct SoundsDecodedAhead {
    std::map<std::string, AudioClip::Sound, std::less<>> ByPath;
};

/// Every short clip, decoded on a worker, so that none is decoded in the frame in which it is first heard.
std::vector<Preparation::Piece> PlanSounds()
{
    const Content& content = Content::Current();
    std::vector<Preparation::Piece> pieces;
    for (std::string& path : content.List("", AudioClip::FILE_EXTENSION)) {
        const std::optional<std::filesystem::path> file = content.FindFile(path, AudioClip::FILE_EXTENSION);
        const std::uintmax_t bytes = content.FileSize(path, AudioClip::FILE_EXTENSION);
        const auto sound = std::make_shared<std::optional<AudioClip::Sound>>();
        // A large file is all but surely a tune, which is streamed: read whole only to learn its length, it would
        // cost more than it saves.
        const VorbisReader::Reading reading =
            bytes <= LARGEST_WHOLE_READ ? VorbisReader::Reading::Whole : VorbisReader::Reading::AsItGoes;
        const auto decode = [sound, file = file.value_or(""), reading] {
            VorbisReader reader(file, reading);
            if (reader.Seconds() > AudioClip::LONGEST_DECODED)
                return std::size_t{0};
            *sound = AudioClip::Decode(reader);
            return (*sound)->Samples.size() * sizeof(std::int16_t);
        };
        const auto handOver = [sound, path = std::move(path)] {
            if (!*sound)
                return;
            if (Assets::IsLoaded(path))
                Assets::Load<AudioClip>(path)->SetDecoded(std::move(**sound));
            else
                World::Get<SoundsDecodedAhead>().ByPath.insert_or_assign(path, std::move(**sound));
            sound->reset();
        };
        pieces.push_back({.Work = decode,
                          .Finish = handOver,
                          .Cost = HANDING_MICROSECONDS,
                          .WorkCost = static_cast<double>(bytes) * DECODING_MICROSECONDS_A_BYTE,
                          .Bytes = DecodedBytesAtMost(bytes)});
    }
    return pieces;
}

const Preparation::Share SOUNDS(Preparation::Stage::Sounds, PlanSounds);

} // namespace

AudioClip::Sound AudioClip::Decode(const std::filesystem::path& file)
{
    VorbisReader reader(file, VorbisReader::Reading::Whole);
    return Decode(reader);
}

AudioClip::Sound AudioClip::Decode(VorbisReader& reader)
{
    WorkTally::Add(WorkTally::Kind::Decoding);
    Sound sound{reader.Channels(), reader.Rate(), reader.Seconds(), {}};
    sound.Samples.resize(static_cast<std::size_t>(reader.FrameCount() * reader.Channels()));
    sound.Samples.resize(reader.ReadInto(sound.Samples));
    return sound;
}

void AudioClip::OnLoad()
{
    const auto file = Content::Current().FindFile(Path(), FILE_EXTENSION);
    if (!file)
        throw std::invalid_argument("expected the path of an Ogg Vorbis file");
    _file = *file;
    auto& decodedAhead = World::Get<SoundsDecodedAhead>().ByPath;
    if (const auto found = decodedAhead.find(Path()); found != decodedAhead.end()) {
        _length = found->second.Seconds;
        _decoded = std::move(found->second);
        decodedAhead.erase(found);
        return;
    }
    _length = VorbisReader(_file).Seconds();
}

} // namespace Engine
