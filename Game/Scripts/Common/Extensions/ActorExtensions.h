#pragma once

#include "Engine/Scene/Component.h"

#include <functional>

namespace Game::Scripts::Common::Extensions::inline ActorExtensions {

/// Calls the method after seconds of game time, never in this frame, unless the actor's object is deactivated or
/// destroyed first.
Engine::RoutineId CoroutineWithDelay(Engine::Component& actor, std::function<void()> method, float delay);

/// The routine behind CoroutineWithDelay, not yet started.
Engine::Routine ExecuteWithDelay(std::function<void()> method, float delay);

} // namespace Game::Scripts::Common::Extensions::inline ActorExtensions
