#pragma once

#include "Game/Scripts/Core/InstanceContainer.h"

namespace Game::Scripts::Core {

/// Starts a container's entries. The container must outlive it.
class InstanceInitializer final {
public:
    explicit InstanceInitializer(InstanceContainer& container) : _container(container) {}

    void InitializeServices()
    {
        _container.ForEach<IInitializable>([](IInitializable& service) { service.Initialize(); });
    }

private:
    InstanceContainer& _container;
};

} // namespace Game::Scripts::Core
