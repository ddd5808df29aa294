#pragma once

#include "Game/Scripts/Juice/JuiceConfigurations.h"

#include "Engine/Scene/Transform.h"

namespace Game::Scripts::UI {

/// Bounces from unit scale, in place of the running bounce. One begun half-way through another would end out of size.
inline void RestartBounce(Engine::Tween& running, Engine::Transform& transform,
                          const Juice::BounceConfiguration& bounce)
{
    running.Kill();
    transform.SetLocalScale(Engine::Vec3(1));
    running = Juice::Bounce(transform, bounce);
}

} // namespace Game::Scripts::UI
