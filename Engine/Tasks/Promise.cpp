/*
 * Settles what becomes of a task's waiters: they are resumed when it ends and destroyed when it is
 * dropped unfinished.
 */
#include "Engine/Tasks/Promise.h"

#include "Engine/Core/Log.h"

#include <stdexcept>

namespace Engine::Detail {

OutcomeBase::~OutcomeBase()
{
    if (_exception && !_wasRead)
        Log::Guard([this] { std::rethrow_exception(_exception); });
}

void OutcomeBase::RequireSuccess()
{
    if (!_isDone)
        throw std::logic_error("The result of an unfinished task was read");
    // Set before the rethrow, so that the destructor does not log an exception that a reader has
    // received.
    _wasRead = true;
    if (_exception)
        std::rethrow_exception(_exception);
}

// The owner stays null when no shared_ptr holds it, and is then not kept alive.
PromiseBase::PromiseBase(std::shared_ptr<OutcomeBase> outcome, const Object* owner)
    : _owner(owner ? owner->weak_from_this().lock() : nullptr), _outcome(std::move(outcome))
{
}

PromiseBase::~PromiseBase()
{
    // After a normal end the list is already empty.
    for (const auto waiter : std::exchange(_outcome->_waiters, {}))
        waiter.destroy();
}

void PromiseBase::Finish::await_suspend(std::coroutine_handle<> coroutine) const noexcept
{
    OutcomeBase& outcome = *Finished->_outcome;
    outcome._isDone = true;
    // Emptied before the coroutine is destroyed, or its promise's destructor would destroy the
    // waiters that are about to resume.
    const auto waiters = std::exchange(outcome._waiters, {});

    // This awaiter lives in the coroutine, so only locals may be used from here on.
    coroutine.destroy();
    for (const auto waiter : waiters)
        waiter.resume();
}

} // namespace Engine::Detail
