#pragma once

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Animation/Playhead.h"
#include "Engine/Animation/Rig.h"

#include <optional>

namespace Engine {

/// Plays one clip on its object, on game time, and stops when it is disabled or its object deactivated.
///
/// In data: clip, playOnEnable (false).
class ClipPlayer final : public AnimationPlayer {
public:
    static void Describe(Type<ClipPlayer>& type);

    /// From the beginning.
    void Play();
    bool IsPlaying() const { return _isPlaying; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

    AssetRef<AnimationClip> _clip;
    bool _playOnEnable = false;
    bool _isPlaying = false;
    Playhead _head;
    std::optional<Rig> _rig; ///< Made when it first plays.
};

} // namespace Engine
