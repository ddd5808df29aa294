/*
 * Keeps services in a vector in registration order and finds them by a linear search on their key.
 * Each change of the entries raises a revision number, which passes over them compare to detect
 * changes made by the service being visited.
 */
#include "Game/Scripts/Core/InstanceContainer.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Game::Scripts::Core {

using namespace Engine;

static constexpr std::string_view NAME = TypeName<InstanceContainer>();

void InstanceContainer::UnregisterAll()
{
    // Entries stay in place during this pass, so a service can still look up others while it is
    // disposed.
    ForEach<IDisposable>([](IDisposable& service) { service.Dispose(); });
    _instances.clear();
    ++_revision;
}

void InstanceContainer::Add(std::string_view key, std::shared_ptr<IBindable> instance)
{
    if (!instance) {
        Log::Error("Trying to register NULL as implementation of {}", key);
        return;
    }
    if (Find(key)) {
        Log::Error("Attempted to register bindable of type {} which is already registered with the {}.", key, NAME);
        return;
    }
    // Taken before the move below leaves the pointer empty.
    auto* updatable = dynamic_cast<IUpdatable*>(instance.get());
    _instances.push_back({key, std::move(instance), updatable});
    ++_revision;
}

void InstanceContainer::Remove(std::string_view key)
{
    const Entry* entry = Find(key);
    if (!entry) {
        Log::Error("Attempted to unregister bindable of type {} which is not registered with the {}.", key, NAME);
        return;
    }
    dynamic_cast<IDisposable&>(*entry->Instance).Dispose();
    // Erased by key, since Dispose may have changed the vector and left the entry pointer
    // dangling.
    std::erase_if(_instances, [key](const Entry& other) { return other.Key == key; });
    ++_revision;
}

const InstanceContainer::Entry* InstanceContainer::Find(std::string_view key) const
{
    const auto entry = std::ranges::find(_instances, key, &Entry::Key);
    return entry == _instances.end() ? nullptr : &*entry;
}

const std::shared_ptr<IBindable>& InstanceContainer::InstanceOf(std::string_view key) const
{
    if (const Entry* entry = Find(key))
        return entry->Instance;
    Log::Error("{} not registered with {}", key, NAME);
    throw std::logic_error("Invalid operation");
}

void InstanceContainer::ThrowIfChangedSince(int revision) const
{
    // Runs after each visit, before the loop steps on with iterators that an insertion or removal
    // may have invalidated.
    if (revision != _revision)
        throw std::logic_error("The container's entries changed during a pass over them");
}

} // namespace Game::Scripts::Core
