#pragma once

#include "Engine/Data/Asset.h"

namespace Engine {

/// An Ogg Vorbis file. A short one is decoded when it is first heard; a long one is streamed.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view FILE_EXTENSION = ".ogg";

    /// Seconds. Known without a sound device.
    float Length() const;
};

} // namespace Engine
