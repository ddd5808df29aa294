#pragma once

#include "Engine/Core/PageAllocator.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

struct stb_vorbis;

namespace Engine {

/// Decodes an Ogg Vorbis file piece by piece, to mono or stereo.
class VorbisReader {
public:
    /// How the file is read: as the decoding goes, for a sound that is played while it is decoded, or whole, first. The
    /// decoder reads a file a byte at a time, which takes about as long as decoding a short sound.
    enum class Reading { AsItGoes, Whole };

    /// Throws std::invalid_argument for a file that cannot be read or is not Ogg Vorbis.
    explicit VorbisReader(const std::filesystem::path& file, Reading reading = Reading::AsItGoes);

    int Channels() const { return _channels; }
    int Rate() const { return _rate; }
    int FrameCount() const;
    float Seconds() const;

    /// The interleaved samples of the next frames: fewer near the end, and none after it.
    std::vector<std::int16_t> Read(int frameCount);
    /// The same, into the samples given, as many frames as they hold; gives the count of samples read.
    std::size_t ReadInto(std::span<std::int16_t> samples);
    void Rewind();

private:
    Pages::Block _bytes; ///< The file, when it is read whole; the decoder reads it in place.
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
    int _channels = 0;
    int _rate = 0;
};

} // namespace Engine
