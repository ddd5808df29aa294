#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/Playhead.h"
#include "Engine/Animation/Rig.h"

#include <vector>

namespace Engine {

/// One Animator's run of its controller: the parameters' values, and where each layer stands. The Animator owns it.
class StateMachine {
public:
    StateMachine(const AnimatorController& controller, SceneObject& root, bool startsAtRandom);

    /// Back to the default states, with no trigger set.
    void Reset();

    /// Each gives false when the controller has no such layer or state.
    bool Play(AnimatorKey state, int layer);
    bool SetLayerWeight(int layer, float weight);
    bool IsIn(AnimatorKey state, int layer) const;

    /// A trigger or bool is 0 or 1. Gives whether that is a change.
    bool SetParameter(std::size_t parameter, float value);

    /// Gives whether a layer has gone on to a next state, whose pose is still to be written.
    bool Advance(float seconds);

private:
    /// The one or two clips that a state plays at the moment, the leading one first.
    struct Mix {
        const AnimationClip* Leading = nullptr;
        const AnimationClip* Other = nullptr;
        float OtherShare = 0;
    };

    struct Layer {
        const AnimatorLayer* Definition;
        float Weight = 1;
        std::size_t State = 0;
        Playhead Head;
        float BlendAt = 0;                         ///< Follows the parameter that the state blends by.
        Mix Playing;                               ///< As of the last pose; empty for a state that has had none.
        const AnimatorTransition* Taken = nullptr; ///< In this advance.

        const AnimatorState& Current() const { return Definition->States[State]; }
    };

    bool HasLayer(int layer) const;
    void Enter(Layer& layer, std::size_t state, float fadeSeconds);
    void TakeTransitions();
    const AnimatorTransition* FindTransition(const Layer& layer) const;
    float BlendTarget(const AnimatorState& state) const;
    void FollowBlendTarget(Layer& layer, float seconds) const;
    static Mix MixOf(const AnimatorState& state, float at);
    void AdvanceAndSample(Layer& layer, float seconds);

    const AnimatorController& _controller;
    Rig _rig;
    bool _startsAtRandom;
    std::vector<float> _parameters;
    std::vector<Layer> _layers;
};

} // namespace Engine
