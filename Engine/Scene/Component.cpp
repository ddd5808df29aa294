/*
 * Passes a component's requests on to the world's systems: enabling and destruction go to the
 * SceneGraph, routines to the RoutineRunner and timed calls to DelayedCalls. The component keeps
 * only its lifecycle state, whose owner pointer is set when it is attached and cleared when it is
 * buried.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/DelayedCalls.h"
#include "Engine/Scene/RoutineRunner.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/World.h"

namespace Engine {

SceneObject& Component::Owner() const
{
    if (!_lifecycle.Owner)
        throw std::logic_error("A component was used that is destroyed, or not yet on an object");
    return *_lifecycle.Owner;
}

Transform& Component::GetTransform() const
{
    return Owner().GetTransform();
}

void Component::SetEnabled(bool enabled)
{
    // Only a real change reaches the graph, so setting the same value twice causes no second
    // callback.
    if (std::exchange(_lifecycle.IsEnabled, enabled) != enabled)
        World::Get<Detail::SceneGraph>().Refresh(*this);
}

void Component::Destroy()
{
    if (!IsAlive())
        return;
    if (this == &GetTransform())
        throw std::logic_error("A transform is only destroyed along with its object");
    World::Get<Detail::SceneGraph>().RequestDestruction(*this);
}

RoutineId Component::StartRoutine(Routine routine)
{
    if (!Owner().IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object '{}'", Owner().Name());
        return RoutineId::None;
    }
    // Set before Start, which runs the routine to its first yield: if that stretch deactivates the
    // object, StopRoutines passes over any component without this flag.
    _lifecycle.HasStartedRoutines = true;
    return World::Get<Detail::RoutineRunner>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id)
{
    World::Get<Detail::RoutineRunner>().Stop(id);
}

void Component::CallLater(std::string_view method, float seconds)
{
    World::Get<Detail::DelayedCalls>().Add(*this, method, seconds);
}

void Component::CancelDelayedCalls()
{
    World::Get<Detail::DelayedCalls>().Cancel(*this);
}

} // namespace Engine
