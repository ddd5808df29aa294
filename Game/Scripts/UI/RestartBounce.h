#pragma once

#include "Game/Scripts/Juice/JuiceConfigurations.h"

#include "Engine/Scene/Transform.h"

namespace Game::Scripts::UI {

/// Snaps back to unit scale and bounces from there, in place of the running bounce.
inline void RestartBounce(Engine::Tween& running, Engine::Transform& transform,
                          const Juice::BounceConfiguration& bounce)
{
    running.Kill();
    transform.SetLocalScale(Engine::Vec3(1));
    running = Juice::Bounce(transform, bounce);
}

} // namespace Game::Scripts::UI
