#pragma once

#include "Engine/Core/Object.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace Engine {

namespace Detail {

class PromiseBase {
public:
    std::suspend_never initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception();
};

template <class T>
class Promise : public PromiseBase {
public:
    void return_value(T value);
};

template <>
class Promise<void> : public PromiseBase {
public:
    void return_void();
};

} // namespace Detail

/// A coroutine on the frame loop. It runs at once, up to its first wait; whoever awaits it goes on as it ends.
///
/// A task that is a member function of an Object held by a shared_ptr keeps that memory alive while it is suspended.
/// Tasks take their arguments by value (scene objects and components as Refs), and no capturing lambda is one.
/// A task runs to its end whether or not its Task is kept. An exception reaches the awaiter, or else the log.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::Promise<T> {
        Task get_return_object();
    };

    /// An empty task, only good for assigning to.
    Task() = default;

    /// Says that nobody will wait for the result.
    void Forget() &&;

    bool IsDone() const;

    /// The result of a task that is done. Rethrows its exception.
    T GetResult() const;

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiter);
    T await_resume() const;
};

} // namespace Engine
