#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// A moment on the UTC wall clock. A default one lies long before any frame.
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The current world's clocks. They all advance by what World::Step is given, and stand still within a frame.
namespace Time {

inline constexpr float MAX_DELTA = 0.1f;       ///< Seconds of game time in one frame, at most.
inline constexpr float FIXED_STEP = 1.0f / 60; ///< Seconds of one physics step.

/// Whether a clock has come to a moment. Allows for rounding, so that a wait of whole frames never takes one more.
constexpr bool HasReached(double now, double moment)
{
    return now + 1e-5 >= moment;
}

/// This frame's seconds of game time.
float Delta();

/// This frame's real seconds, not capped.
float UnscaledDelta();

/// Seconds of game time since the world was made.
double Now();

/// Real seconds since the world was made.
double UnscaledNow();

UtcTime UtcNow();

/// The number of the running frame; 0 before the first.
std::int64_t Frame();

} // namespace Time
} // namespace Engine
