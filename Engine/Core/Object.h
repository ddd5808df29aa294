#pragma once

#include <memory>

namespace Engine {

/// The base of everything that can be remembered by a Ref, subscribe to an Event, or own a tween or a task.
///
/// An object's life may end before its memory is freed: a destroyed component stays in memory while one of its tasks
/// is suspended, but every Ref to it already reads as absent.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool IsAlive() const { return _life != nullptr; }

    /// Expires when the object's life ends.
    std::weak_ptr<void> Life() const { return _life; }

protected:
    void EndLife() { _life.reset(); }

private:
    std::shared_ptr<void> _life = std::make_shared<char>();
};

} // namespace Engine
