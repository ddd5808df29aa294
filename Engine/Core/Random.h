#pragma once

#include <cstdint>

namespace Engine {

/// A small generator that gives the same numbers for the same seed on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();

    /// In [from, to); `from` when the range is empty.
    int Range(int from, int to);

    /// In [from, to], both ends included.
    float Range(float from, float to);

private:
    std::uint64_t _state;
};

/// The current world's generator. Looks alone (particles) draw from their own, so that they never change a match.
namespace Random {

int Range(int from, int to);
float Range(float from, float to);

/// In [0, 1].
float Value();

/// A seed for a generator of the caller's own.
std::uint64_t Seed();

/// One entry, drawn uniformly. Throws std::out_of_range for an empty list.
template <class List>
const auto& Pick(const List& list)
{
    return list.at(Range(0, static_cast<int>(list.size())));
}

} // namespace Random
} // namespace Engine
