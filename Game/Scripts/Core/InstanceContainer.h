#pragma once

#include "Game/Scripts/Core/Lifecycle.h"

#include "Engine/Core/Names.h"

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Game::Scripts::Core {

/// One level's services and settings, each under the short name of the type it was registered as.
/// The level's installer owns it.
class InstanceContainer final {
public:
    /// A null service, or a second one under the same name, is logged and dropped.
    template <std::derived_from<IBindable> T>
    void Register(std::shared_ptr<T> service)
    {
        Add(Engine::TypeName<T>(), std::move(service));
    }

    /// Throws std::logic_error when there is no such entry, and std::bad_cast when a namesake of T holds its place.
    template <class T>
    std::shared_ptr<T> Get() const
    {
        const std::shared_ptr<IBindable>& instance = InstanceOf(Engine::TypeName<T>());
        return {instance, &dynamic_cast<T&>(*instance)};
    }

    /// Visits every entry that is a T, whatever it was registered as, in registration order.
    /// Throws std::logic_error if a visit adds or removes entries.
    template <class T, class Visitor>
    void ForEach(Visitor visit) const
    {
        const int revision = _revision;
        for (const Entry& entry : _instances) {
            if (T* found = entry.As<T>()) {
                visit(*found);
                ThrowIfChangedSince(revision);
            }
        }
    }

    /// Disposes and removes the entry. Throws std::bad_cast, and keeps it, when it is not disposable.
    template <class T>
    void Unregister()
    {
        Remove(Engine::TypeName<T>());
    }

    /// Disposes the disposable entries in registration order, then drops all entries.
    void UnregisterAll();

private:
    struct Entry {
        std::string_view Key;
        std::shared_ptr<IBindable> Instance;
        IUpdatable* Updatable = nullptr; ///< Cast once, since it is wanted twice a frame.

        template <class T>
        T* As() const
        {
            if constexpr (std::is_same_v<T, IUpdatable>)
                return Updatable;
            else
                return dynamic_cast<T*>(Instance.get());
        }
    };

    void Add(std::string_view key, std::shared_ptr<IBindable> instance);
    void Remove(std::string_view key);
    const Entry* Find(std::string_view key) const;
    const std::shared_ptr<IBindable>& InstanceOf(std::string_view key) const;
    void ThrowIfChangedSince(int revision) const;

    std::vector<Entry> _instances;
    int _revision = 0;
};

} // namespace Game::Scripts::Core
