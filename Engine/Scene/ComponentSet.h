#pragma once

#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {

/// The running components of one kind, in the order in which they were enabled. A component adds itself in OnEnable
/// and removes itself in OnDisable; its facility finds it through World::Get<ComponentSet<T>>().
template <class T>
class ComponentSet {
public:
    void Add(T& component) { _members.push_back(&component); }
    void Remove(T& component) { std::erase(_members, &component); }

    /// For walks that call nothing of the game's.
    const std::vector<T*>& Members() const { return _members; }

    /// For walks whose visitor may enable or disable members. Those enabled meanwhile wait for the next walk.
    template <class Visitor>
    void ForEach(Visitor visit) const
    {
        // Destruction waits for the end of the frame, so the copied pointers stay good.
        for (T* member : std::vector(_members)) {
            if (member->IsRunning())
                visit(*member);
        }
    }

private:
    std::vector<T*> _members;
};

} // namespace Engine
