#pragma once

#include "Engine/Animation/AnimationClip.h"

#include <vector>

namespace Engine {

/// The states that an Animator can be in, and the ways between them.
///
///     type: AnimatorController
///     triggers: [hide]
///     bools: [Near]
///     floats: [Speed]
///     layers:
///       - weight: 1                # later layers are laid over earlier ones by their weight
///         default: Idle            # by default the first state
///         states:
///           - {name: Idle}         # a state without a clip moves nothing
///           - {name: Show, clip: Animations/Show, speed: 1, next: Idle}
///           - {name: Move, blendBy: Speed, blend: [{at: 0, clip: Animations/Stand}, {at: 2, clip: Animations/Walk}]}
///         transitions:             # the first that holds is taken; without `from`, it leaves any other state
///           - {from: Show, to: Idle, trigger: hide, when: {Near: false}, fade: 0.1}
class AnimatorController final : public Asset {
public:
    static void Describe(Type<AnimatorController>& type);

    /// Every state's clips, in the order in which they are written.
    std::vector<AssetRef<AnimationClip>> Clips() const;
};

} // namespace Engine
