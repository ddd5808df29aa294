#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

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
    Vec3 Velocity() const;

    float StoppingDistance() const;
};

} // namespace Engine
