#include "Engine/Platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {

double FramePacer::WaitForFrame(int framesPerSecond)
{
    if (framesPerSecond > 0) {
        _due = Due(framesPerSecond);
        std::this_thread::sleep_until(_due);
    }

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count();
}

FramePacer::Clock::time_point FramePacer::Due(int framesPerSecond) const
{
    const Clock::time_point now = Clock::now();
    if (framesPerSecond <= 0)
        return now;
    // Counted from the last due time, so that oversleeping does not add up; but a late frame earns no burst.
    return std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, now);
}

} // namespace Engine
