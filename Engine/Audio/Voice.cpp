#include "Engine/Audio/Voice.h"

#include "Engine/Core/Time.h"

#include <algorithm>
#include <span>

namespace Engine {
namespace {

constexpr float FADE_OUT_SECONDS = 0.06f;

/// A group may lift what plays through it, by up to 12 dB: the limiter on the output keeps the sum under its ceiling.
constexpr float LOUDEST_GAIN = 4;

void Fill(ALuint buffer, int channels, int rate, std::span<const std::int16_t> samples)
{
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), rate);
}

void Fill(ALuint buffer, const AudioClip::Sound& sound)
{
    Fill(buffer, sound.Channels, sound.Rate, sound.Samples);
}

/// False when the reader has nothing left.
bool Fill(ALuint buffer, VorbisReader& reader, int frameCount)
{
    const std::vector<std::int16_t> piece = reader.Read(frameCount);
    if (piece.empty())
        return false;
    Fill(buffer, reader.Channels(), reader.Rate(), piece);
    return true;
}

} // namespace

const AlBuffer& ClipBuffers::Of(AudioClip& clip)
{
    const auto [entry, isNew] = _buffers.try_emplace(clip.File());
    if (!isNew)
        return entry->second;
    // The buffer keeps a copy of its own, so the clip's samples would only be held twice.
    const std::optional<AudioClip::Sound> decoded = clip.TakeDecoded();
    Fill(entry->second.Name(), decoded ? *decoded : AudioClip::Decode(clip.File()));
    return entry->second;
}

Voice::Voice(const AudioSource& source, ClipBuffers& buffers)
    : _source(source), _playback(source.CurrentPlayback()), _loops(source.Loops())
{
    AudioClip& clip = *_playback->Clip;
    if (clip.IsStreamed()) {
        for (const AlBuffer& buffer : _stream.emplace(clip).Buffers)
            QueueNextPiece(buffer.Name());
    } else {
        alSourcei(_channel.Name(), AL_BUFFER, static_cast<ALint>(buffers.Of(clip).Name()));
        alSourcei(_channel.Name(), AL_LOOPING, _loops);
    }

    alFilteri(_lowPass.Name(), AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alSourcef(_channel.Name(), AL_MAX_GAIN, LOUDEST_GAIN);
    FollowSource();
    alSourcePlay(_channel.Name());
}

void Voice::Update()
{
    if (!_playback) {
        // It lingers in silence for as long again, while the device catches up with the fade.
        _fadeLeft -= std::min(Time::UnscaledDelta() / FADE_OUT_SECONDS, 0.5f);
        alSourcef(_channel.Name(), AL_GAIN, _gain * std::max(_fadeLeft, 0.0f));
        return;
    }

    FollowSource();
    if (_stream)
        FeedStream();
}

bool Voice::IsFinished() const
{
    if (!_playback || !_source)
        return _fadeLeft <= -1;
    return !_source->IsPlaying() && Read(AL_SOURCE_STATE) != AL_PLAYING;
}

void Voice::FollowSource()
{
    if (!_source)
        return;

    const AudioMixerGroup* group = _source->Group().get();
    _gain = _source->IsMuted() ? 0 : _source->Volume() * (group ? group->Gain() : 1);
    alSourcef(_channel.Name(), AL_GAIN, _gain);

    if (const float treble = group ? group->Treble() : 1; treble != _treble) {
        _treble = treble;
        alFilterf(_lowPass.Name(), AL_LOWPASS_GAINHF, treble);
        alSourcei(_channel.Name(), AL_DIRECT_FILTER, static_cast<ALint>(_lowPass.Name()));
    }
}

void Voice::FeedStream()
{
    // Asked first: if it ran dry during the refill, starting it again would repeat the pieces still queued.
    const bool hasRunDry = Read(AL_SOURCE_STATE) == AL_STOPPED;

    for (ALint played = Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_channel.Name(), 1, &buffer);
        QueueNextPiece(buffer);
    }
    if (hasRunDry && Read(AL_BUFFERS_QUEUED) > 0)
        alSourcePlay(_channel.Name());
}

void Voice::QueueNextPiece(ALuint buffer)
{
    bool isFilled = Fill(buffer, _stream->Reader, Stream::BUFFER_FRAMES);
    if (!isFilled && _loops) {
        _stream->Reader.Rewind();
        isFilled = Fill(buffer, _stream->Reader, Stream::BUFFER_FRAMES);
    }
    if (isFilled)
        alSourceQueueBuffers(_channel.Name(), 1, &buffer);
}

ALint Voice::Read(ALenum property) const
{
    ALint value = 0;
    alGetSourcei(_channel.Name(), property, &value);
    return value;
}

} // namespace Engine
