#include "Engine/Scene/DelayedCalls.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/WorldClock.h"
#include "Engine/Data/Registry.h"
#include "Engine/Scene/World.h"

#include <vector>

namespace Engine::Detail {

void DelayedCalls::Add(Component& target, std::string_view method, float seconds)
{
    const Described described = DescribedOf(target);
    const BoundMethod bound = described.FindMethod(method);
    if (!bound || bound.TakesArgument())
        throw std::invalid_argument(
            fmt::format("{} describes no method '{}' without arguments", described.Info->Name(), method));
    _callsByTime.emplace(Time::Now() + std::max(0.0f, seconds), Call{target, bound});
}

void DelayedCalls::Step()
{
    const WorldClock& clock = World::Get<WorldClock>();
    std::vector<Call> due;
    while (!_callsByTime.empty() && clock.HasReached(_callsByTime.begin()->first))
        due.push_back(_callsByTime.extract(_callsByTime.begin()).mapped());

    for (const Call& call : due) {
        if (call.Target)
            Log::Guard(call.Method);
    }
}

} // namespace Engine::Detail
