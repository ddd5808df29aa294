#pragma once

#include "Engine/Core/Object.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The machinery behind Task. A suspended coroutine is owned by what it waits for: the scheduler, or another task.
namespace Engine::Detail {

/// How a task ended. Shared by its coroutine and its Task handles; logs an exception that none of them looked at.
class OutcomeBase {
public:
    OutcomeBase() = default;
    OutcomeBase(const OutcomeBase&) = delete;
    OutcomeBase& operator=(const OutcomeBase&) = delete;
    ~OutcomeBase();

    bool IsDone() const { return _isDone; }
    void AddWaiter(std::coroutine_handle<> waiter) { _waiters.push_back(waiter); }

    /// Rethrows the task's exception. Throws std::logic_error for a task that has not ended.
    void RequireSuccess();

private:
    friend class PromiseBase;

    std::vector<std::coroutine_handle<>> _waiters;
    std::exception_ptr _exception;
    bool _isDone = false;
    bool _wasRead = false;
};

template <class T>
struct Outcome : OutcomeBase {
    std::optional<T> Value;
};

template <>
struct Outcome<void> : OutcomeBase {};

class PromiseBase {
public:
    /// Frees the finished coroutine, and lets its waiters go on.
    struct Finish : std::suspend_always {
        PromiseBase* Finished;

        void await_suspend(std::coroutine_handle<> coroutine) const noexcept;
    };

    PromiseBase(std::shared_ptr<OutcomeBase> outcome, const Object* owner);
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    /// A coroutine that is dropped unfinished takes its waiters with it.
    ~PromiseBase();

    std::suspend_never initial_suspend() { return {}; }
    Finish final_suspend() noexcept { return {{}, this}; }
    void unhandled_exception() { _outcome->_exception = std::current_exception(); }

protected:
    template <class T>
    std::shared_ptr<Outcome<T>> OutcomeAs() const
    {
        return std::static_pointer_cast<Outcome<T>>(_outcome);
    }

private:
    std::shared_ptr<const Object> _owner;
    std::shared_ptr<OutcomeBase> _outcome;
};

template <class T>
class Promise : public PromiseBase {
public:
    using PromiseBase::PromiseBase;

    void return_value(T value) { OutcomeAs<T>()->Value.emplace(std::move(value)); }
};

template <>
class Promise<void> : public PromiseBase {
public:
    using PromiseBase::PromiseBase;

    void return_void() {}
};

} // namespace Engine::Detail
