/*
 * Runs a callback after a wait, as a routine on the given component. The callback is taken by
 * value so that it outlives the suspension.
 */
#include "Game/Scripts/Common/Extensions/ActorExtensions.h"

namespace Game::Scripts::Common::Extensions::inline ActorExtensions {

using namespace Engine;

RoutineId CoroutineWithDelay(Component& actor, std::function<void()> method, float delay)
{
    return actor.StartRoutine(ExecuteWithDelay(std::move(method), delay));
}

Routine ExecuteWithDelay(std::function<void()> method, float delay)
{
    co_yield Wait::Seconds(delay);
    method();
}

} // namespace Game::Scripts::Common::Extensions::inline ActorExtensions
