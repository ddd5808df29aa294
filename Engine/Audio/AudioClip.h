#pragma once

#include "Engine/Data/Asset.h"

#include <filesystem>

namespace Engine {

/// An Ogg Vorbis file. A short one is decoded when it is first heard; a long one is streamed.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view FILE_EXTENSION = ".ogg";

    /// Seconds. Known without a sound device.
    float Length() const { return _length; }

    const std::filesystem::path& File() const { return _file; }

private:
    void OnLoad() override;

    std::filesystem::path _file;
    float _length = 0;
};

} // namespace Engine
