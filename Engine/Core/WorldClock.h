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

    /// Whether game time has come to a moment. Rounding never makes a wait of whole frames one frame longer.
    bool HasReached(double moment) const { return Now + 1e-5 >= moment; }
};

} // namespace Engine::Detail
