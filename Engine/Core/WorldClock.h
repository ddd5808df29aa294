#pragma once

#include <cstdint>

namespace Engine::Detail {

/// What the Time functions read. The World advances it once a frame.
struct WorldClock {
    float Delta = 0;
    float UnscaledDelta = 0;
    double Now = 0;
    double UnscaledNow = 0;
    std::int64_t Frame = 0;

    void Advance(double realSeconds);
};

} // namespace Engine::Detail
