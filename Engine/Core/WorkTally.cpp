/*
 * Keeps one atomic counter for each kind of work; relaxed order is enough, as the counts guard no
 * other data.
 */
#include "Engine/Core/WorkTally.h"

#include <array>
#include <atomic>

namespace Engine::WorkTally {

static std::array<std::atomic<int>, 4> counts;

void Add(Kind kind)
{
    counts.at(static_cast<std::size_t>(kind)).fetch_add(1, std::memory_order_relaxed);
}

int CountOf(Kind kind)
{
    return counts.at(static_cast<std::size_t>(kind)).load(std::memory_order_relaxed);
}

} // namespace Engine::WorkTally
