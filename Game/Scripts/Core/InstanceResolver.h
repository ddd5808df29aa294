#pragma once

#include "Game/Scripts/Core/InstanceContainer.h"

namespace Game::Scripts::Core {

/// Lets a container's entries take their dependencies. The container must outlive it.
class InstanceResolver final {
public:
    explicit InstanceResolver(InstanceContainer& container) : _container(container) {}

    void ResolveServices()
    {
        _container.ForEach<IResolvable>([this](IResolvable& service) { service.Resolve(_container); });
    }

private:
    InstanceContainer& _container;
};

} // namespace Game::Scripts::Core
