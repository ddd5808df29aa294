/*
 * Wraps one stb_vorbis decoder, opened from a path or over bytes loaded beforehand. The decoder
 * holds the position, which each read moves on and Rewind puts back. If either way of opening
 * fails, it stays null and the constructor throws.
 */
#include "Engine/Audio/VorbisReader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Engine {

VorbisReader::VorbisReader(const std::filesystem::path& file, Reading reading) : _decoder(nullptr, stb_vorbis_close)
{
    if (reading == Reading::AsItGoes)
        _decoder.reset(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr));
    else if (std::optional<Pages::Block> bytes = Pages::ReadFile(file)) {
        _bytes = std::move(*bytes);
        _decoder.reset(
            stb_vorbis_open_memory(_bytes.get(), static_cast<int>(_bytes.get_deleter().Bytes), nullptr, nullptr));
    }
    if (!_decoder)
        throw std::invalid_argument("expected Ogg Vorbis in " + file.string());

    const stb_vorbis_info info = stb_vorbis_get_info(_decoder.get());
    // The decoder is asked for this many channels, so buffer sizes and sample counts go by it and
    // not by the file's own number.
    _channels = std::min(info.channels, 2);
    _rate = static_cast<int>(info.sample_rate);
}

int VorbisReader::FrameCount() const
{
    return static_cast<int>(stb_vorbis_stream_length_in_samples(_decoder.get()));
}

float VorbisReader::Seconds() const
{
    return stb_vorbis_stream_length_in_seconds(_decoder.get());
}

std::vector<std::int16_t> VorbisReader::Read(int frameCount)
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frameCount * _channels));
    // Cut to what was decoded; an empty result tells Voice that the stream has ended.
    samples.resize(ReadInto(samples));
    return samples;
}

std::size_t VorbisReader::ReadInto(std::span<std::int16_t> samples)
{
    // Takes its room in samples but answers in frames: 1000 stereo frames are 2000 samples.
    const int frames = stb_vorbis_get_samples_short_interleaved(_decoder.get(), _channels, samples.data(),
                                                                static_cast<int>(samples.size()));
    return static_cast<std::size_t>(frames * _channels);
}

void VorbisReader::Rewind()
{
    stb_vorbis_seek_start(_decoder.get());
}

} // namespace Engine
