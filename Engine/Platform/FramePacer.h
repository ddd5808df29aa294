#pragma once

#include <chrono>

namespace Engine {

/// Holds a frame rate by sleeping, whether or not the display does so too.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Sleeps until the next frame is due, and gives the real seconds since the last. A rate of 0 or less sets no
    /// limit.
    double WaitForFrame(int framesPerSecond);

    /// When WaitForFrame would end, if it were called now.
    Clock::time_point Due(int framesPerSecond) const;

    /// Forgets the time since the last frame.
    void Restart() { *this = {}; }

private:
    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

} // namespace Engine
