/*
 * Turns a controller as it is written, with names, into one that refers to states and parameters
 * by index. OnLoad first builds the parameter list, then links each layer's states and transitions
 * against it. Mistakes are reported at the place in the data where they were written.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Data/Type.h"

#include <algorithm>

namespace Engine {
namespace {

const Registration<AnimatorController> REGISTRATION;

std::size_t RequireState(const AnimatorLayer& layer, const std::string& name, const Node& where)
{
    const auto state = layer.FindState(name);
    where.Expect(state.has_value(), "a state named '" + name + "'");
    return *state;
}

} // namespace

void AnimatorController::Describe(Type<AnimatorController>& type)
{
    type.Field("triggers", &AnimatorController::_triggers)
        .Field("bools", &AnimatorController::_bools)
        .Field("floats", &AnimatorController::_floats)
        .Field("layers", &AnimatorController::_layers);
}

std::vector<AssetRef<AnimationClip>> AnimatorController::Clips() const
{
    // Reads only the blends, which is enough once OnLoad has put lone clips there. A clip that is
    // used twice is listed twice.
    std::vector<AssetRef<AnimationClip>> clips;
    for (const AnimatorLayer& layer : _layers) {
        for (const AnimatorState& state : layer.States) {
            for (const BlendPoint& point : state.Blend)
                clips.push_back(point.Clip);
        }
    }
    return clips;
}

std::optional<std::size_t> AnimatorController::FindParameter(AnimatorKey key, ParameterKind kind) const
{
    // The kind must match too, so a trigger and a bool may share a name.
    for (std::size_t parameter = 0; parameter < _parameters.size(); ++parameter) {
        if (_parameters[parameter].Key == key && _parameters[parameter].Kind == kind)
            return parameter;
    }
    return std::nullopt;
}

void AnimatorController::OnLoad()
{
    const auto declare = [this](const std::vector<std::string>& names, ParameterKind kind) {
        for (const std::string& name : names)
            _parameters.push_back({name, kind});
    };
    // This must come before linking, which looks parameters up. The order fixes their indices:
    // with one trigger, one bool and one float, they are 0, 1 and 2.
    declare(_triggers, ParameterKind::Trigger);
    declare(_bools, ParameterKind::Bool);
    declare(_floats, ParameterKind::Float);

    for (AnimatorLayer& layer : _layers) {
        layer.WrittenAt.Expect(!layer.States.empty(), "a state in every layer");
        for (AnimatorState& state : layer.States)
            Link(state, layer);
        for (AnimatorTransition& transition : layer.Transitions)
            Link(transition, layer);
    }
}

void AnimatorController::Link(AnimatorState& state, const AnimatorLayer& layer) const
{
    // The search returns the first state with the name, so a later duplicate finds another state's
    // address instead of its own and is refused.
    const Node& where = state.WrittenAt;
    where.Expect(&layer.States[RequireState(layer, state.Name, where)] == &state,
                 "only one state named '" + state.Name + "'");
    where.Expect(state.Speed >= 0, "a speed of 0 or more");
    if (!state.Next.empty())
        state.NextState = RequireState(layer, state.Next, where);

    // Either blend field makes the state a blend, which may not have a clip of its own as well.
    if (!state.Blend.empty() || !state.BlendBy.empty()) {
        where.Expect(!state.Clip, "either a clip or a blend");
        where.Expect(std::ranges::is_sorted(state.Blend, {}, &BlendPoint::At), "blend points in rising order");
        for (const BlendPoint& point : state.Blend)
            where.Expect(point.Clip != nullptr, "a clip at every blend point");
        state.BlendParameter = RequireParameter(state.BlendBy, ParameterKind::Float, where);
    } else if (state.Clip) {
        // A lone clip becomes a blend of one point without a parameter. A state with neither clip
        // nor blend keeps an empty list.
        state.Blend.push_back({.Clip = state.Clip});
    }
}

void AnimatorController::Link(AnimatorTransition& transition, const AnimatorLayer& layer) const
{
    const Node& where = transition.WrittenAt;
    // Left empty, FromState stands for any other state.
    if (!transition.From.empty())
        transition.FromState = RequireState(layer, transition.From, where);
    transition.ToState = RequireState(layer, transition.To, where);
    // The trigger joins the bools as one more condition. With `hide` at index 0 and `Near` at 1,
    // {trigger: hide, when: {Near: false}} gives (0, true) and (1, false).
    if (!transition.Trigger.empty())
        transition.Conditions.push_back({RequireParameter(transition.Trigger, ParameterKind::Trigger, where), true});
    for (const auto& [name, wanted] : transition.When)
        transition.Conditions.push_back({RequireParameter(name, ParameterKind::Bool, where), wanted});
}

std::size_t AnimatorController::RequireParameter(const std::string& name, ParameterKind kind, const Node& where) const
{
    const auto parameter = FindParameter(name, kind);
    where.Expect(parameter.has_value(), "a " + NameOf(kind) + " parameter named '" + name + "'");
    return *parameter;
}

} // namespace Engine
