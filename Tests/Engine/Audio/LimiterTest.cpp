#include "Engine/Audio/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tests {
namespace {

using Engine::Limiter;

constexpr int RATE = 44100;
const auto LOOKAHEAD_FRAMES = static_cast<std::size_t>(std::lround(Limiter::LOOKAHEAD_SECONDS * RATE));
const float CEILING = std::pow(10.0f, Limiter::CEILING_DECIBELS / 20);

/// A 441 Hz tone in both channels, the right one at half the left's amplitude.
std::vector<float> Tone(float amplitude, double seconds)
{
    std::vector<float> samples;
    for (long frame = 0; frame < std::lround(seconds * RATE); ++frame) {
        const float wave = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * 441 * frame / RATE));
        samples.insert(samples.end(), {wave, wave / 2});
    }
    return samples;
}

std::vector<float> Concatenate(std::initializer_list<std::vector<float>> pieces)
{
    std::vector<float> whole;
    for (const auto& piece : pieces)
        whole.insert(whole.end(), piece.begin(), piece.end());
    return whole;
}

float Peak(std::span<const float> samples)
{
    return std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
}

TEST(LimiterTest, LeavesAQuietMixAsItIsOnlyLater)
{
    const std::vector<float> quiet = Tone(CEILING * 0.99f, 0.5);
    std::vector<float> heard = quiet;
    Limiter limiter(RATE, 2);
    limiter.Process(heard);

    EXPECT_EQ(limiter.Gain(), 1);
    const std::size_t delay = 2 * LOOKAHEAD_FRAMES;
    ASSERT_TRUE(std::all_of(heard.begin(), heard.begin() + delay, [](float sample) { return sample == 0; }));
    EXPECT_TRUE(std::equal(quiet.begin(), quiet.end() - delay, heard.begin() + delay));
}

TEST(LimiterTest, TurnsAPileUpDownSmoothlyAndThenBackUp)
{
    const std::vector<float> mix = Concatenate({Tone(0.3f, 0.5), Tone(2, 0.3), Tone(0.3f, 0.6)});
    std::vector<float> heard = mix;
    Limiter limiter(RATE, 2);
    limiter.Process(heard);

    // Its gain has come down before the loud part arrives, and holds there, so the tone keeps its shape rather than
    // being cut off. The right channel, never too loud itself, shares the left's gain.
    const std::size_t delay = 2 * LOOKAHEAD_FRAMES;
    EXPECT_LE(Peak(heard), CEILING);
    const std::size_t loudStart = 2 * RATE / 2, loudEnd = loudStart + 2 * RATE * 3 / 10;
    for (std::size_t right = loudStart + 1; right < loudEnd; right += 2) {
        if (std::abs(mix[right]) > 0.1f)
            ASSERT_NEAR(heard[right + delay] / mix[right], CEILING / 2, 0.01f) << right;
    }

    // Quiet again, it comes back to full gain within half a second, and does not lower what was quiet before.
    EXPECT_FLOAT_EQ(Peak(std::span(heard).subspan(delay, loudStart - 2 * delay)), 0.3f * Peak(Tone(1, 0.01)));
    EXPECT_GT(limiter.Gain(), 0.99f);
}

} // namespace
} // namespace Tests
