#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays one clip on its object, on game time. In data: clip, playOnEnable (false); the method Play.
class ClipPlayer final : public Component {
public:
    static void Describe(Type<ClipPlayer>& type);

    /// From the beginning.
    void Play();
    bool IsPlaying() const;
};

} // namespace Engine
