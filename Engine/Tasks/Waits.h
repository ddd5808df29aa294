#pragma once

#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

#include <functional>

namespace Engine {

/// A wait that ends in the task phase of a later frame, waiters first in, first out.
/// `co_await` gives true when it ran its course, and false when its token is cancelled.
class [[nodiscard]] TaskWait {
public:
    /// `isOver` is asked once a frame. A wait without one has nothing to wait for, and does not suspend.
    TaskWait(std::function<bool()> isOver, CancellationToken token);

    bool await_ready() const { return !_isOver; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    bool await_resume() const { return !_token.IsCancelled(); }

private:
    std::function<bool()> _isOver;
    CancellationToken _token;
};

/// Seconds of game time.
TaskWait Delay(float seconds, CancellationToken token = {});

TaskWait RealTimeDelay(float seconds, CancellationToken token = {});
TaskWait NextFrame(CancellationToken token = {});

/// An outcome that tasks can wait for, settled once. Copies share one state.
class CompletionSource {
public:
    CompletionSource();

    /// Each does nothing once the outcome is settled.
    void Succeed();
    void Cancel();

    bool IsCompleted() const;
    bool HasSucceeded() const;

    /// Ends when the outcome is settled either way; without waiting when it already is.
    TaskWait Completion(CancellationToken token = {}) const;

private:
    enum class Status { Pending, Succeeded, Cancelled };

    void Settle(Status status);

    std::shared_ptr<Status> _status;
};

} // namespace Engine
