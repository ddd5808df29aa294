#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

/// The properties that clips animate on and below one object, each looked up once, and the pose being mixed for them.
/// A pose is made by sampling a layer's clips and closing it, layer after layer, and is then written.
/// Owned by the player that animates the object, and so never outlives its root.
class Rig {
public:
    /// Takes all the clips that will be played on it, and logs the targets of theirs that are missing.
    Rig(SceneObject& root, std::span<const AssetRef<AnimationClip>> clips);

    /// Adds the clip, at a fraction of its length, to the open layer.
    void Sample(const AnimationClip& clip, float fraction, float share);

    /// Lays the open layer over the earlier ones.
    void CloseLayer(float weight);

    /// Sets every property of the pose, after moving the fades on by so many seconds.
    void Write(float seconds);

    /// Lets the clip's properties glide from their last values to whatever the next poses say.
    void Fade(const AnimationClip& clip, float seconds);

    /// Calls an event's method on each of the root's components that describes it. Logs, once, when none does.
    void Call(const AnimationEvent& event);

private:
    struct Channel {
        const AnimationTrack* FirstTrack; ///< Names the property.
        Ref<Object> Target;
        std::function<void(Vec4)> Set;

        Vec4 LayerSum;
        float LayerShare = 0;
        std::optional<Vec4> Posed;
        std::optional<Vec4> Written;

        Vec4 FadeFrom;
        float FadeSeconds = 0;
        float FadeElapsed = 0;
    };

    struct BoundClip {
        AssetRef<AnimationClip> Clip;
        std::vector<std::size_t> Channels; ///< One for each track.
    };

    const std::vector<std::size_t>& ChannelsOf(const AnimationClip& clip) const;

    /// The track's channel, made if it is the first of its property.
    std::size_t Bind(const AnimationTrack& track);

    SceneObject& _root;
    std::vector<Channel> _channels;
    std::vector<BoundClip> _clips;
    std::vector<std::string> _missingMethods;
};

} // namespace Engine
