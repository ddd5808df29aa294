#include "Engine/Platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {

double FramePacer::WaitForFrame(int framesPerSecond)
{
    if (framesPerSecond > 0) {
        // Counted from the last due time, so that oversleeping does not add up; but a late frame earns no burst.
        _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(_due);
    }

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace Engine
