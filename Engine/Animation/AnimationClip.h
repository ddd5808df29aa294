#pragma once

#include "Engine/Data/Asset.h"

#include <string>

namespace Engine {

/// Keyframes for described properties of the objects on and below the one that plays the clip, and timed events.
///
///     type: AnimationClip
///     name: Hammer@Hit     # by default the file's own
///     length: 0.5          # by default the time of the last key or event
///     loop: false
///     tracks:              # a key is [time, value], or [time, value, ease] to shape the way to it
///       - {target: "Head:Transform", field: rotation, ease: InOutSine, keys: [[0, 0], [0.2, [0, 0, 70], InQuad]]}
///     events:              # calls the method on each component of the playing object that describes it
///       - {time: 0.2, call: OnHammerHitComplete}
///
/// Bools change at their keys. No event is ever skipped, however long the frame.
class AnimationClip final : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);

    std::string_view ClipName() const;

    /// Seconds.
    float Length() const;
};

} // namespace Engine
