#pragma once

#include "Tools/Playtest/Benchmark/Timings.h"

namespace Playtest {

/// Starts the real fruit-stall, with a fresh profile and without a display, and measures until it reports its first
/// picture. Throws std::runtime_error when it never does, or logs an error first.
void MeasureGameStart(Timings& timings);

} // namespace Playtest
