#pragma once

#include "Engine/Core/Object.h"

#include <concepts>
#include <stdexcept>

namespace Engine {

/// Remembers an Object without owning it, and reads as absent once that object has been destroyed.
///
/// Fields hold Refs; parameters and results are plain references, or pointers where there may be nothing.
/// T may be an incomplete type wherever the Ref is only stored or read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->Life() : std::weak_ptr<void>{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get())
    {
    }

    /// The target, or null when absent.
    T* Get() const { return _life.expired() ? nullptr : _target; }

    explicit operator bool() const { return !_life.expired(); }

    /// Throws std::logic_error when absent.
    T& operator*() const
    {
        if (_life.expired())
            throw std::logic_error("A missing or destroyed object was used");
        return *_target;
    }

    T* operator->() const { return &**this; }

    /// All absent Refs are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _life;
};

} // namespace Engine
