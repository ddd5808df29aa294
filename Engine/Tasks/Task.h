#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Promise.h"

#include <coroutine>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Engine {

/// A coroutine on the frame loop. It runs at once, up to its first wait; whoever awaits it goes on as it ends.
///
/// A task that is a member function of an Object held by a shared_ptr keeps that memory alive while it is suspended.
/// Tasks take their arguments by value (scene objects and components as Refs), and no capturing lambda is one.
/// A task runs to its end whether or not its Task is kept. An exception reaches the awaiter, or else the log.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::Promise<T> {
        promise_type() : Detail::Promise<T>(std::make_shared<Outcome>(), nullptr) {}

        /// The compiler passes a member function's object, followed by its arguments.
        explicit promise_type(const Object& owner, const auto&...)
            : Detail::Promise<T>(std::make_shared<Outcome>(), &owner)
        {
        }

        Task get_return_object() { return Task(this->template OutcomeAs<T>()); }
    };

    /// An empty task, only good for assigning to.
    Task() = default;

    /// Says that nobody will wait for the result.
    void Forget() && { _outcome.reset(); }

    bool IsDone() const { return _outcome && _outcome->IsDone(); }

    /// The result of a task that is done. Rethrows its exception.
    T GetResult() const
    {
        if (!_outcome)
            throw std::logic_error("The result of an empty task was read");
        _outcome->RequireSuccess();
        if constexpr (!std::is_void_v<T>)
            return *_outcome->Value;
    }

    bool await_ready() const { return !_outcome || _outcome->IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter) const { _outcome->AddWaiter(waiter); }
    T await_resume() const { return GetResult(); }

private:
    using Outcome = Detail::Outcome<T>;

    explicit Task(std::shared_ptr<Outcome> outcome) : _outcome(std::move(outcome)) {}

    std::shared_ptr<Outcome> _outcome;
};

} // namespace Engine
