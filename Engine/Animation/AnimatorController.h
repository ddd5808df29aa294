#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorKey.h"
#include "Engine/Animation/AnimatorLayer.h"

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
///         states:                  # the first is the default
///           - {name: Idle}         # a state without a clip moves nothing
///           - {name: Show, clip: Animations/Show, speed: 1, next: Idle}
///           - {name: Move, blendBy: Speed, blend: [{at: 0, clip: Animations/Stand}, {at: 2, clip: Animations/Walk}]}
///         transitions:             # the first that holds is taken; without `from`, it leaves any other state
///           - {from: Show, to: Idle, trigger: hide, when: {Near: false}, fade: 0.1}
///
/// A clip may be written in place. `next` is entered when the clip has played once; else a blend always loops. Clips
/// that are blended, or laid over each other, mix only in the properties they share: one that a single clip animates
/// takes that clip's value. A blend with `blendSeconds` follows its parameter no faster than from end to end in that
/// time.
class AnimatorController final : public Asset {
public:
    static void Describe(Type<AnimatorController>& type);

    /// Every state's clips, in the order in which they are written.
    std::vector<AssetRef<AnimationClip>> Clips() const;

    std::span<const AnimatorLayer> Layers() const { return _layers; }

    /// Transitions and blends refer to these by their place in the list.
    std::span<const AnimatorParameter> Parameters() const { return _parameters; }

    std::optional<std::size_t> FindParameter(AnimatorKey key, ParameterKind kind) const;

private:
    void OnLoad() override;

    void Link(AnimatorState& state, const AnimatorLayer& layer) const;
    void Link(AnimatorTransition& transition, const AnimatorLayer& layer) const;
    std::size_t RequireParameter(const std::string& name, ParameterKind kind, const Node& where) const;

    std::vector<std::string> _triggers;
    std::vector<std::string> _bools;
    std::vector<std::string> _floats;
    std::vector<AnimatorLayer> _layers;
    std::vector<AnimatorParameter> _parameters;
};

} // namespace Engine
