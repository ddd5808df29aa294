/*
 * Drives a container's updatable entries in two separate passes, both in registration order, with
 * the caller choosing when each runs.
 */
#pragma once

#include "Game/Scripts/Core/InstanceContainer.h"

namespace Game::Scripts::Core {

/// Ticks a container's entries. The container must outlive it.
class InstanceUpdater final {
public:
    explicit InstanceUpdater(InstanceContainer& container) : _container(container) {}

    void UpdateServices()
    {
        _container.ForEach<IUpdatable>([](IUpdatable& service) { service.Update(); });
    }

    void PostUpdateServices()
    {
        // Called after UpdateServices, this lets an entry rely on all others having been updated.
        _container.ForEach<IUpdatable>([](IUpdatable& service) { service.PostUpdate(); });
    }

private:
    InstanceContainer& _container;
};

} // namespace Game::Scripts::Core
