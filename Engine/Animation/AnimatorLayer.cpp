/*
 * Ties the parts of a controller to their names in the data, and finds a layer's states by key.
 * The indices that link these parts are not read here, because AnimatorController works them out
 * after loading.
 */
#include "Engine/Animation/AnimatorLayer.h"

#include "Engine/Data/Type.h"

namespace Engine {

void BlendPoint::Describe(Type<BlendPoint>& type)
{
    type.Field("at", &BlendPoint::At).Field("clip", &BlendPoint::Clip);
}

void AnimatorState::Describe(Type<AnimatorState>& type)
{
    type.Field("name", &AnimatorState::Name)
        .Field("clip", &AnimatorState::Clip)
        .Field("speed", &AnimatorState::Speed)
        .Field("next", &AnimatorState::Next)
        .Field("blendBy", &AnimatorState::BlendBy)
        .Field("blend", &AnimatorState::Blend)
        .Field("blendSeconds", &AnimatorState::BlendSeconds);
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type)
{
    type.Field("from", &AnimatorTransition::From)
        .Field("to", &AnimatorTransition::To)
        .Field("trigger", &AnimatorTransition::Trigger)
        .Field("when", &AnimatorTransition::When)
        .Field("fade", &AnimatorTransition::Fade);
}

void AnimatorLayer::Describe(Type<AnimatorLayer>& type)
{
    type.Field("weight", &AnimatorLayer::Weight)
        .Field("states", &AnimatorLayer::States)
        .Field("transitions", &AnimatorLayer::Transitions);
}

// Compares hashes in the order in which the states are written and returns the first match. The
// controller's check for duplicate names depends on getting the first, and the index stays valid
// only while States keeps its order.
std::optional<std::size_t> AnimatorLayer::FindState(AnimatorKey key) const
{
    for (std::size_t state = 0; state < States.size(); ++state) {
        if (AnimatorKey(States[state].Name) == key)
            return state;
    }
    return std::nullopt;
}

} // namespace Engine
