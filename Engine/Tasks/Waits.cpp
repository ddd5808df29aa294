/*
 * Turns conditions into things a coroutine can await. Delays, frame waits and completions all
 * become a TaskWait, which on suspension lends the scheduler its condition and token. Once a Step,
 * the scheduler resumes the sleepers that are due, and the resumed task learns from its token how
 * the wait ended.
 */
#include "Engine/Tasks/Waits.h"

#include "Engine/Scene/World.h"

#include <cstdint>
#include <vector>

namespace Engine {
namespace {

/// Owns the tasks that are suspended in a TaskWait, and resumes them in the order in which they came.
class TaskScheduler final : public System {
public:
    static constexpr Phase PHASE = Phase::Tasks;

    /// Points into the wait, which lives for as long as its coroutine is suspended.
    struct Sleeper {
        // Null once resumed, which marks the entry for removal at the end of Step.
        std::coroutine_handle<> Coroutine;
        const std::function<bool()>* IsOver;
        const CancellationToken* Token;
        std::int64_t SinceFrame;

        // Cancellation comes first and needs no later frame. Otherwise a wait begun in frame 10
        // ends in frame 11 at the earliest, even if its condition already holds.
        bool IsDue() const { return Token->IsCancelled() || (Time::Frame() > SinceFrame && (*IsOver)()); }
    };

    ~TaskScheduler() override
    {
        while (!_sleepers.empty()) {
            const auto coroutine = _sleepers.back().Coroutine;
            _sleepers.pop_back();
            coroutine.destroy();
        }
    }

    void Add(Sleeper sleeper) { _sleepers.push_back(sleeper); }

    void Step() override
    {
        // By index, because a resumed task adds to the list; those it adds wait for the next frame.
        for (std::size_t i = 0, count = _sleepers.size(); i < count; ++i) {
            // The handle is cleared before resuming, since the task may add a sleeper and so move
            // the list's elements.
            if (_sleepers[i].IsDue())
                std::exchange(_sleepers[i].Coroutine, nullptr).resume();
        }
        std::erase_if(_sleepers, [](const Sleeper& sleeper) { return !sleeper.Coroutine; });
    }

private:
    std::vector<Sleeper> _sleepers;
};

TaskWait DelayOn(double (*clock)(), float seconds, CancellationToken token)
{
    // The end is fixed when the wait is made, not when it is awaited: 0.5 seconds made at 10.0 end
    // at 10.5.
    return {[clock, end = clock() + seconds] { return Time::HasReached(clock(), end); }, std::move(token)};
}

} // namespace

TaskWait::TaskWait(std::function<bool()> isOver, CancellationToken token)
    : _isOver(std::move(isOver)), _token(std::move(token))
{
}

void TaskWait::await_suspend(std::coroutine_handle<> waiter) const
{
    World::Get<TaskScheduler>().Add({waiter, &_isOver, &_token, Time::Frame()});
}

TaskWait Delay(float seconds, CancellationToken token)
{
    return DelayOn(Time::Now, seconds, std::move(token));
}

TaskWait RealTimeDelay(float seconds, CancellationToken token)
{
    return DelayOn(Time::UnscaledNow, seconds, std::move(token));
}

TaskWait NextFrame(CancellationToken token)
{
    // The scheduler's frame check does the actual waiting.
    return {[] { return true; }, std::move(token)};
}

CompletionSource::CompletionSource() : _status(std::make_shared<Status>(Status::Pending)) {}

void CompletionSource::Succeed()
{
    Settle(Status::Succeeded);
}

void CompletionSource::Cancel()
{
    Settle(Status::Cancelled);
}

bool CompletionSource::IsCompleted() const
{
    return *_status != Status::Pending;
}

bool CompletionSource::HasSucceeded() const
{
    return *_status == Status::Succeeded;
}

TaskWait CompletionSource::Completion(CancellationToken token) const
{
    if (IsCompleted())
        return {nullptr, std::move(token)};
    // The copy keeps the shared status alive. A cancelled source also ends the wait with true, so
    // waiters ask HasSucceeded for the outcome.
    return {[source = *this] { return source.IsCompleted(); }, std::move(token)};
}

void CompletionSource::Settle(Status status)
{
    if (!IsCompleted())
        *_status = status;
}

} // namespace Engine
