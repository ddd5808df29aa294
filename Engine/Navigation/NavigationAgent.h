#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {

/// Walks its object over the NavigationArea that it stands on, turning it to face the way. Agents do not avoid each
/// other, so one with a reachable destination always arrives. Disabling it stops it and drops its destination.
///
/// In data: speed (3.5 units a second), turnSpeed (720 degrees a second), stoppingDistance (0.05).
class NavigationAgent final : public Component {
public:
    static void Describe(Type<NavigationAgent>& type);

    /// Logs an error, and stays, when there is no way there.
    void SetDestination(Vec3 destination);

    /// Zero while it stands or is disabled.
    Vec3 Velocity() const { return _velocity; }

    float StoppingDistance() const { return _stoppingDistance; }

private:
    friend class NavigationSystem;

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

    void Walk(float seconds);
    void TurnTowards(Vec3 direction, float seconds);

    float _speed = 3.5f;
    float _turnSpeed = 720;
    float _stoppingDistance = 0.05f;
    std::vector<Vec3> _corners; ///< Those still ahead, ending with the destination.
    Vec3 _velocity;
};

} // namespace Engine
