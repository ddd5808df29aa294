/*
 * Moves every layer of a controller through its states and mixes their clips into one shared rig.
 * An advance first takes the transitions that the parameters allow, then moves each layer's
 * playhead and samples its clips, and writes the rig once. Events are raised only after that
 * write, and a layer whose state has ended then enters the next one. Every change of state goes
 * through Enter, which starts the fades and resets what belongs to the old state.
 */
#include "Engine/Animation/StateMachine.h"

#include "Engine/Core/Random.h"

#include <algorithm>
#include <utility>

namespace Engine {

StateMachine::StateMachine(const AnimatorController& controller, SceneObject& root, bool startsAtRandom)
    : _controller(controller), _rig(root, controller.Clips()), _startsAtRandom(startsAtRandom),
      _parameters(controller.Parameters().size())
{
    for (const AnimatorLayer& layer : controller.Layers())
        _layers.push_back({.Definition = &layer, .Weight = layer.Weight});
    // Needs the layers above, and enters state 0 of each, so a layer must have at least one state.
    Reset();
}

void StateMachine::Reset()
{
    // Only triggers are cleared: other parameters keep their values through a reset.
    for (std::size_t parameter = 0; parameter < _parameters.size(); ++parameter) {
        if (_controller.Parameters()[parameter].Kind == ParameterKind::Trigger)
            _parameters[parameter] = 0;
    }
    for (Layer& layer : _layers) {
        Enter(layer, 0, 0);
        if (_startsAtRandom)
            layer.Head.Restart(RandomGenerator(Random::Seed()).Range(0.0f, 1.0f));
    }
}

bool StateMachine::Play(AnimatorKey state, int layer)
{
    const auto found = HasLayer(layer) ? _layers[layer].Definition->FindState(state) : std::nullopt;
    if (found)
        Enter(_layers[layer], *found, 0);
    return found.has_value();
}

bool StateMachine::SetLayerWeight(int layer, float weight)
{
    if (HasLayer(layer))
        _layers[layer].Weight = weight;
    return HasLayer(layer);
}

bool StateMachine::IsIn(AnimatorKey state, int layer) const
{
    return HasLayer(layer) && AnimatorKey(_layers[layer].Current().Name) == state;
}

bool StateMachine::SetParameter(std::size_t parameter, float value)
{
    // Setting a trigger twice before an advance gives true, then false.
    return std::exchange(_parameters[parameter], value) != value;
}

bool StateMachine::Advance(float seconds)
{
    // Comes first, so that a state entered here is sampled in this same advance.
    TakeTransitions();
    for (Layer& layer : _layers)
        AdvanceAndSample(layer, seconds);
    _rig.Write(seconds);

    bool hasMovedOn = false;
    for (Layer& layer : _layers) {
        if (layer.Playing.Leading)
            layer.Head.RaiseEvents(*layer.Playing.Leading, _rig);
        // The pose is already written, so the state entered here first shows in the next advance.
        if (layer.Head.HasEnded() && layer.Current().NextState) {
            Enter(layer, *layer.Current().NextState, 0);
            hasMovedOn = true;
        }
    }
    return hasMovedOn;
}

bool StateMachine::HasLayer(int layer) const
{
    // The cast-free comparison accepts negative numbers as less, hence the separate test for them.
    return layer >= 0 && std::cmp_less(layer, _layers.size());
}

void StateMachine::Enter(Layer& layer, std::size_t state, float fadeSeconds)
{
    // The braces are evaluated left to right: the old state comes out as the new one is stored.
    // Fading the clips of both covers properties that only one of them animates.
    for (const std::size_t faded : {std::exchange(layer.State, state), state}) {
        for (const BlendPoint& point : layer.Definition->States[faded].Blend)
            _rig.Fade(*point.Clip, fadeSeconds);
    }
    layer.Head.Restart();
    // Starts at the target, as the old state's blend value may lie on another range.
    layer.BlendAt = BlendTarget(layer.Current());
    layer.Playing = {};
}

void StateMachine::TakeTransitions()
{
    // Every layer chooses before any trigger is used up, so that one trigger can move several.
    for (Layer& layer : _layers)
        layer.Taken = FindTransition(layer);

    for (Layer& layer : _layers) {
        if (!layer.Taken)
            continue;
        for (const auto& condition : layer.Taken->Conditions) {
            if (_controller.Parameters()[condition.Parameter].Kind == ParameterKind::Trigger)
                _parameters[condition.Parameter] = 0;
        }
        Enter(layer, layer.Taken->ToState, layer.Taken->Fade);
    }
}

const AnimatorTransition* StateMachine::FindTransition(const Layer& layer) const
{
    const auto holds = [this](const auto& condition) {
        return (_parameters[condition.Parameter] != 0) == condition.Wanted;
    };
    for (const AnimatorTransition& transition : layer.Definition->Transitions) {
        // Without a FromState the transition leaves any state but its own target, which would
        // otherwise restart in each advance while the conditions hold.
        const bool leavesHere =
            transition.FromState ? transition.FromState == layer.State : transition.ToState != layer.State;
        // The first match in order wins, and a transition without conditions always holds.
        if (leavesHere && std::ranges::all_of(transition.Conditions, holds))
            return &transition;
    }
    return nullptr;
}

float StateMachine::BlendTarget(const AnimatorState& state) const
{
    if (!state.BlendParameter || state.Blend.empty())
        return 0;
    return std::clamp(_parameters[*state.BlendParameter], state.Blend.front().At, state.Blend.back().At);
}

void StateMachine::FollowBlendTarget(Layer& layer, float seconds) const
{
    const AnimatorState& state = layer.Current();
    const float target = BlendTarget(state);
    if (state.BlendSeconds <= 0 || state.Blend.empty()) {
        layer.BlendAt = target;
        return;
    }
    // BlendSeconds is the time to cross the whole range. For points from 0 to 6 and 0.5 seconds, a
    // step of 0.1 reaches 1.2, so 1 heading for 5 becomes 2.2.
    const float reach = (state.Blend.back().At - state.Blend.front().At) * seconds / state.BlendSeconds;
    layer.BlendAt = std::clamp(target, layer.BlendAt - reach, layer.BlendAt + reach);
}

StateMachine::Mix StateMachine::MixOf(const AnimatorState& state, float at)
{
    if (state.Blend.empty())
        return {};
    // Finds the first point strictly above, so the division below never meets two equal points.
    // The points must be in ascending order.
    const auto above = std::ranges::upper_bound(state.Blend, at, {}, &BlendPoint::At);
    if (above == state.Blend.begin())
        return {above->Clip.get()};
    const auto below = above - 1;
    if (above == state.Blend.end())
        return {below->Clip.get()};

    // Between points at 0 and 4, a value of 3 gives 0.75, so the upper clip leads and the lower
    // gets 0.25.
    const float share = (at - below->At) / (above->At - below->At);
    return share < 0.5f ? Mix{below->Clip.get(), above->Clip.get(), share}
                        : Mix{above->Clip.get(), below->Clip.get(), 1 - share};
}

void StateMachine::AdvanceAndSample(Layer& layer, float seconds)
{
    FollowBlendTarget(layer, seconds);
    const AnimatorState& state = layer.Current();
    const Mix mix = layer.Playing = MixOf(state, layer.BlendAt);
    if (!mix.Leading) {
        layer.Head.Advance(seconds, 0, false);
        return;
    }

    // Both clips are sampled at the same fraction of this mixed length, which keeps them in step.
    const float length = Lerp(mix.Leading->Length(), mix.Other ? mix.Other->Length() : 0, mix.OtherShare);
    // A state with a next state must not loop, or it would never end.
    const bool loops = !state.NextState && (mix.Leading->Loops() || state.Blend.size() > 1);
    layer.Head.Advance(seconds * state.Speed, length, loops);
    // A layer without weight keeps its time but adds no pose and raises no events.
    if (layer.Weight <= 0) {
        layer.Head.SkipEvents();
        return;
    }

    _rig.Sample(*mix.Leading, layer.Head.Fraction(), 1 - mix.OtherShare);
    if (mix.OtherShare > 0)
        _rig.Sample(*mix.Other, layer.Head.Fraction(), mix.OtherShare);
    _rig.CloseLayer(layer.Weight);
}

} // namespace Engine
