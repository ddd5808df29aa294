/*
 * Draws numbers by stepping a 64-bit state and scrambling it. The Random functions share one
 * generator per world, seeded from its options, so each draw, Seed included, shifts what later
 * callers get.
 */
#include "Engine/Core/Random.h"

#include "Engine/Scene/World.h"

#include <cmath>

namespace Engine {

namespace {

struct WorldRandom {
    RandomGenerator Generator{World::Current().Options().Seed};
};

RandomGenerator& Generator()
{
    return World::Get<WorldRandom>().Generator;
}

} // namespace

// SplitMix64.
std::uint64_t RandomGenerator::Next()
{
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int from, int to)
{
    if (to <= from)
        return from;
    // Widened before subtracting, since the span may not fit an int: from -2000000000 to
    // 2000000000 it is 4000000000.
    const std::uint64_t count = std::int64_t{to} - from;
    return static_cast<int>(from + static_cast<std::int64_t>(Next() % count));
}

float RandomGenerator::Range(float from, float to)
{
    constexpr std::uint64_t STEPS = (1 << 24) - 1; // As many as a float tells apart.
    // The mask and the divisor are the same number, so the quotient reaches exactly 1.
    return std::lerp(from, to, static_cast<float>(Next() & STEPS) / STEPS);
}

int Random::Range(int from, int to)
{
    return Generator().Range(from, to);
}

float Random::Range(float from, float to)
{
    return Generator().Range(from, to);
}

float Random::Value()
{
    return Range(0.0f, 1.0f);
}

std::uint64_t Random::Seed()
{
    return Generator().Next();
}

} // namespace Engine
