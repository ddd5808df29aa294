#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/OpenAl.h"
#include "Engine/Audio/VorbisReader.h"

#include <array>
#include <map>
#include <optional>

namespace Engine {

/// The short clips that have been heard, decoded. The AudioOutput keeps them for as long as its device is open.
class ClipBuffers {
public:
    const AlBuffer& Of(AudioClip& clip);

private:
    std::map<std::filesystem::path, AlBuffer> _buffers;
};

/// Makes one playback heard. When the playback is cut off the voice fades out, since stopping mid-wave would click.
/// The AudioOutput owns it until it is finished.
class Voice {
public:
    Voice(const AudioSource& source, ClipBuffers& buffers);

    bool Serves(const AudioPlayback* playback) const { return _playback.Get() == playback; }

    /// Follows the source's volume and group, and keeps a stream fed.
    void Update();
    bool IsFinished() const;

private:
    /// A long clip, decoded a second and a half ahead so that it plays through a long frame.
    struct Stream {
        static constexpr int BUFFER_FRAMES = 4096;

        explicit Stream(const AudioClip& clip) : Reader(clip.File()) {}

        VorbisReader Reader;
        std::array<AlBuffer, 16> Buffers;
    };

    void FollowSource();
    void FeedStream();
    void QueueNextPiece(ALuint buffer);
    ALint Read(ALenum property) const;

    Ref<const AudioSource> _source;
    Ref<const AudioPlayback> _playback;
    bool _loops;
    float _gain = 0;
    float _treble = 1;
    float _fadeLeft = 1; ///< Falls to 0 once the playback is gone.

    std::optional<Stream> _stream;
    AlFilter _lowPass;
    AlSource _channel; ///< Last, so that it lets go of the buffers before they are deleted.
};

} // namespace Engine
