/*
 * Keeps calls sorted by the time at which they are due. Step first moves everything due to a
 * separate list and then works through that list, so a called method may add or cancel calls
 * without disturbing the walk.
 */
#include "Engine/Scene/DelayedCalls.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/Registry.h"
#include "Engine/Scene/World.h"

namespace Engine::Detail {

void DelayedCalls::Add(Component& target, std::string_view method, float seconds)
{
    const Described described = DescribedOf(target);
    const BoundMethod bound = described.FindMethod(method);
    if (!bound || bound.TakesArgument())
        throw std::invalid_argument(
            fmt::format("{} describes no method '{}' without arguments", described.Info->Name(), method));
    // A negative delay counts as 0: at time 10, a delay of -2 is filed under 10, not 8.
    _callsByTime.emplace(Time::Now() + std::max(0.0f, seconds), Call{target, bound});
}

void DelayedCalls::Cancel(const Component& target)
{
    std::erase_if(_callsByTime, [&target](const auto& entry) { return entry.second.Target.Get() == &target; });
    // Cleared in place, not erased, since Step may be walking this list.
    for (Call& call : _due) {
        if (call.Target.Get() == &target)
            call.Target = nullptr;
    }
}

void DelayedCalls::Step()
{
    while (!_callsByTime.empty() && Time::HasReached(Time::Now(), _callsByTime.begin()->first))
        _due.push_back(_callsByTime.extract(_callsByTime.begin()).mapped());

    for (const Call& call : _due) {
        if (call.Target)
            Log::Guard(call.Method);
    }
    _due.clear();
}

} // namespace Engine::Detail
