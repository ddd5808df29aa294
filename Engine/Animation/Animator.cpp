/*
 * Passes requests by name on to a state machine, which is made from the controller when first
 * needed. Changes that call for a new pose request one, and names that cannot be resolved are
 * logged.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/StateMachine.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Type.h"

namespace Engine {

static const Registration<Animator> REGISTRATION;

void Animator::Describe(Type<Animator>& type)
{
    type.Field("controller", &Animator::_controller).Field("randomStart", &Animator::_randomStart);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Play(AnimatorKey state, int layer)
{
    if (!Owner().IsActiveInHierarchy())
        return;
    if (Machine() && _machine->Play(state, layer))
        RequestPose();
    else
        LogMissing("state");
}

bool Animator::IsIn(AnimatorKey state, int layer) const
{
    return Machine() && _machine->IsIn(state, layer);
}

void Animator::SetTrigger(AnimatorKey trigger)
{
    // On an inactive object this writes 0 rather than returning early, so the trigger is not kept
    // for later but a missing name is still logged.
    SetParameter(trigger, ParameterKind::Trigger, Owner().IsActiveInHierarchy() ? 1 : 0);
}

void Animator::ResetTrigger(AnimatorKey trigger)
{
    SetParameter(trigger, ParameterKind::Trigger, 0);
}

void Animator::SetBool(AnimatorKey parameter, bool value)
{
    SetParameter(parameter, ParameterKind::Bool, value ? 1 : 0);
}

void Animator::SetFloat(AnimatorKey parameter, float value)
{
    SetParameter(parameter, ParameterKind::Float, value);
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (!Machine() || !_machine->SetLayerWeight(layer, weight))
        LogMissing("layer");
}

void Animator::OnDisable()
{
    AnimationPlayer::OnDisable();
    // Tests the pointer rather than calling Machine(), which would make a machine only to reset
    // it.
    if (_machine)
        _machine->Reset();
}

void Animator::Advance(float seconds)
{
    // The base class clears its flag before this call, so a request made here stays for the pass
    // that poses latecomers.
    if (Machine() && _machine->Advance(seconds))
        RequestPose();
}

StateMachine* Animator::Machine() const
{
    if (!_machine && _controller)
        _machine = std::make_unique<StateMachine>(*_controller, Owner(), _randomStart);
    return _machine.get();
}

void Animator::SetParameter(AnimatorKey parameter, ParameterKind kind, float value)
{
    // A parameter is found only when there is a controller, so Machine() below cannot be null.
    const auto found = _controller ? _controller->FindParameter(parameter, kind) : std::nullopt;
    if (!found)
        LogMissing(NameOf(kind) + " parameter");
    else if (Machine()->SetParameter(*found, value))
        RequestPose();
}

void Animator::LogMissing(std::string_view what) const
{
    Log::Error("The animator of {} was asked for a {} that it lacks", Owner().Name(), what);
}

} // namespace Engine
