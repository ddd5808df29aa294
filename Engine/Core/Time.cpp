/*
 * Advances a world's game and real clocks together and answers the Time functions from them.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/WorldClock.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace Engine {

using Detail::WorldClock;

void WorldClock::Advance(double realSeconds)
{
    // A negative step counts as 0, so neither clock runs backwards.
    const double real = std::max(0.0, realSeconds);
    // A step of 0.25 s moves game time by 0.1 and real time by 0.25; the difference is not made up
    // later.
    const double game = std::min<double>(real, Time::MAX_DELTA);
    Delta = static_cast<float>(game);
    UnscaledDelta = static_cast<float>(real);
    Now += game;
    UnscaledNow += real;
    ++Frame;
}

float Time::Delta()
{
    return World::Get<WorldClock>().Delta;
}

float Time::UnscaledDelta()
{
    return World::Get<WorldClock>().UnscaledDelta;
}

double Time::Now()
{
    return World::Get<WorldClock>().Now;
}

double Time::UnscaledNow()
{
    return World::Get<WorldClock>().UnscaledNow;
}

UtcTime Time::UtcNow()
{
    const std::chrono::duration<double> elapsed(UnscaledNow());
    return World::Current().Options().StartTime + std::chrono::round<UtcTime::duration>(elapsed);
}

std::int64_t Time::Frame()
{
    return World::Get<WorldClock>().Frame;
}

} // namespace Engine
