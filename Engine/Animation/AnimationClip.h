#pragma once

#include "Engine/Animation/AnimationTrack.h"
#include "Engine/Data/Asset.h"

#include <optional>
#include <span>
#include <string>

namespace Engine {

struct AnimationEvent {
    static void Describe(Type<AnimationEvent>& type);

    float Time = 0;
    std::string Method;
    Node WrittenAt;
};

/// Keyframes for described properties of the objects on and below the one that plays the clip, and timed events.
///
///     type: AnimationClip
///     name: Door@Slam      # by default the file's own
///     length: 0.5          # by default the time of the last key or event
///     loop: false
///     tracks:              # a key is [time, value], or [time, value, ease] to shape the way to it
///       - {target: "Leaf:Transform", field: rotation, ease: InOutSine, keys: [[0, 0], [0.2, [0, 0, 70], InQuad]]}
///     events:              # calls the method on each component of the playing object that describes it
///       - {time: 0.2, call: OnSlammed}
///
/// A target is a path and a component's type, or SceneObject for `active`. A track's ease is Linear by default.
/// Bools change at their keys, and rotations go through their Euler angles, so 0 to 360 is a whole turn.
/// A property that is no longer animated keeps its last value. No event is ever skipped, however long the frame.
class AnimationClip final : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);

    std::string_view ClipName() const;

    /// Seconds.
    float Length() const { return _length.value_or(0); }
    bool Loops() const { return _loops; }

    std::span<const AnimationTrack> Tracks() const { return _tracks; }

    /// In time order.
    std::span<const AnimationEvent> Events() const { return _events; }

private:
    void OnLoad() override;

    std::string _clipName;
    std::optional<float> _length;
    bool _loops = false;
    std::vector<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
};

} // namespace Engine
