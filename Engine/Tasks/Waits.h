#pragma once

#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace Engine {

/// A wait that ends in the task phase of a later frame, waiters first in, first out.
/// `co_await` gives true when it ran its course, and false when its token is cancelled.
class [[nodiscard]] TaskWait {
public:
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiter);
    bool await_resume() const;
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
};

} // namespace Engine
