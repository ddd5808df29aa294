/*
 * Takes each routine from yield to yield: Start advances a new one at once, Step advances those
 * that are due, and one that ends or throws is taken out by Stop. Ids only grow, so the map's
 * order is the order of starting.
 */
#include "Engine/Scene/RoutineRunner.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/World.h"

namespace Engine::Detail {

template <class Visitor>
void RoutineRunner::ForEach(Visitor visit)
{
    for (auto next = _runs.begin(); next != _runs.end();) {
        const auto [id, run] = *next;
        visit(id, run);
        // Searched by id, since the visitor may have erased any entry. With runs 1, 2 and 4, if
        // the visit to 1 stops 2, the walk goes on at 4.
        next = _runs.upper_bound(id);
    }
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine)
{
    const RoutineId id{++_started};
    Advance(id, _runs[id] = std::make_shared<Run>(owner, std::move(routine)));
    return id;
}

void RoutineRunner::Stop(RoutineId id)
{
    // Taken out before it is freed, since the routine's locals may stop others as they go.
    const auto stopped = _runs.extract(id);
}

void RoutineRunner::StopAllOf(const Component& owner)
{
    ForEach([&](RoutineId id, const auto& run) {
        if (run->Owner.Get() == &owner)
            Stop(id);
    });
}

void RoutineRunner::Step()
{
    ForEach([&](RoutineId id, const auto& run) {
        // A routine started during this walk is reached as well, but its YieldFrame is the current
        // frame, so it waits.
        if (!run->Owner)
            Stop(id);
        else if (run->YieldFrame < Time::Frame() && Time::HasReached(Time::Now(), run->DueTime))
            Advance(id, run);
    });
}

void RoutineRunner::Advance(RoutineId id, std::shared_ptr<Run> run)
{
    bool goesOn = false;
    Log::Guard([&] { goesOn = run->Body.Advance(); });
    if (!goesOn)
        return Stop(id);
    run->DueTime = Time::Now() + run->Body.Yielded().GameSeconds;
    run->YieldFrame = Time::Frame();
}

} // namespace Engine::Detail
