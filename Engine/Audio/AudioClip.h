#pragma once

#include "Engine/Core/PageAllocator.h"
#include "Engine/Data/Asset.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

class VorbisReader;

/// An Ogg Vorbis file. A short one is decoded whole: by a load, ahead, or else when it is first heard. A long one is
/// streamed.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view FILE_EXTENSION = ".ogg";
    /// Seconds: a longer clip is streamed.
    static constexpr float LONGEST_DECODED = 8;

    /// A whole clip, decoded. Its samples are decoded on a worker, and freed on the main thread once the sound output
    /// holds a copy: in pages of their own, they leave no hole in the worker's heap.
    struct Sound {
        int Channels = 0;
        int Rate = 0;
        float Seconds = 0;                                              ///< As the file gives it.
        std::vector<std::int16_t, PageAllocator<std::int16_t>> Samples; ///< Interleaved.
    };

    /// Touches nothing else, so that any thread may call it. Throws std::invalid_argument for a file that is not Ogg
    /// Vorbis.
    static Sound Decode(const std::filesystem::path& file);
    /// The same, from a reader that has read nothing yet.
    static Sound Decode(VorbisReader& reader);

    /// Seconds. Known without a sound device.
    float Length() const { return _length; }
    bool IsStreamed() const { return _length > LONGEST_DECODED; }

    const std::filesystem::path& File() const { return _file; }

    void SetDecoded(Sound sound) { _decoded = std::move(sound); }
    /// What was decoded ahead, if anything, for the one that keeps it from now on: the clip no longer holds it.
    std::optional<Sound> TakeDecoded() { return std::exchange(_decoded, std::nullopt); }

private:
    void OnLoad() override;

    std::filesystem::path _file;
    float _length = 0;
    std::optional<Sound> _decoded;
};

} // namespace Engine
