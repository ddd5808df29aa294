#pragma once

#include "Game/Scripts/Core/Lifecycle.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/World.h"

#include <memory>

namespace Game::Scripts::Core {

/// Publishes one level's T to components that have no container at hand. The latest holder's instance counts.
template <class T>
class Singleton final : public IDisposableSingleton {
public:
    explicit Singleton(std::shared_ptr<T> instance) { CurrentSlot() = {std::move(instance), this}; }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Logs an error and gives null when nothing is published.
    static std::shared_ptr<T> Instance()
    {
        const Slot& slot = CurrentSlot();
        if (!slot._instance)
            Engine::Log::Error("Failed to get instance of type: T! Call Singleton<T>(instance) constructor first!");
        return slot._instance;
    }

    /// Leaves a newer holder's instance alone: a level is cleaned up after the next one has been made.
    void Dispose() override
    {
        if (Slot& slot = CurrentSlot(); slot._publisher == this)
            slot = {};
    }

private:
    struct Slot {
        std::shared_ptr<T> _instance;
        const Singleton* _publisher = nullptr; ///< Only ever compared.
    };

    static Slot& CurrentSlot() { return Engine::World::Get<Slot>(); }
};

} // namespace Game::Scripts::Core
