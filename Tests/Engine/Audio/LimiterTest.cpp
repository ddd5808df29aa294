#include "Engine/Audio/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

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

    // Its gain has come down by the loud part's first crest, and holds there, so the tone keeps its shape rather than
    // being cut off. The right channel, never too loud itself, shares the left's gain.
    const std::size_t delay = 2 * LOOKAHEAD_FRAMES;
    EXPECT_LE(Peak(heard), CEILING);
    const std::size_t loudStart = 2 * RATE / 2, loudEnd = loudStart + 2 * RATE * 3 / 10;
    std::size_t crest = loudStart;
    while (mix[crest + 2] > mix[crest])
        crest += 2;
    for (std::size_t right = crest + 1; right < loudEnd; right += 2) {
        if (std::abs(mix[right]) > 0.1f)
            ASSERT_NEAR(heard[right + delay] / mix[right], CEILING / 2, 1e-3f) << right;
    }

    // Quiet again, it comes back to full gain within half a second, and does not lower what was quiet before.
    EXPECT_FLOAT_EQ(Peak(std::span(heard).subspan(delay, loudStart - 2 * delay)), 0.3f * Peak(Tone(1, 0.01)));
    EXPECT_GT(limiter.Gain(), 0.99f);
}

TEST(LimiterTest, MeetsASingleSpikeWithExactlyTheGainItNeeds)
{
    constexpr float SPIKE = 3;
    constexpr std::size_t AT = 1000;
    std::vector<float> mix(4 * RATE);
    mix[2 * AT] = SPIKE;
    mix[2 * AT + 1] = -SPIKE / 2;

    // Frame by frame, so that the gain can be read as each comes out.
    Limiter limiter(RATE, 2);
    std::vector<float> gains;
    for (std::size_t frame = 0; 2 * frame < mix.size(); ++frame) {
        limiter.Process(std::span(mix).subspan(2 * frame, 2));
        gains.push_back(limiter.Gain());
    }

    // The spike comes out a look-ahead later, lowered to the ceiling by the gain itself, not cut off at it.
    const std::size_t out = AT + LOOKAHEAD_FRAMES;
    EXPECT_NEAR(gains[out], CEILING / SPIKE, 1e-5f);
    EXPECT_NEAR(mix[2 * out], CEILING, 1e-5f);
    EXPECT_NEAR(mix[2 * out + 1], -CEILING / 2, 1e-5f);
    EXPECT_EQ(Peak(std::span(mix).first(2 * out)), 0);
    EXPECT_EQ(Peak(std::span(mix).subspan(2 * out + 2)), 0);

    // The gain falls only once the spike is in sight, and is back within the release's reach a second later.
    EXPECT_EQ(gains[AT - 1], 1);
    EXPECT_LT(gains[AT], 1);
    EXPECT_GT(gains[out + RATE], 0.99f);
}

TEST(LimiterTest, RefusesWhatItCannotProcess)
{
    const struct {
        int Rate;
        int ChannelCount;
    } cases[] = {{RATE, 0}, {RATE, -1}, {0, 2}, {-RATE, 2}, {50, 2}};
    for (const auto& refused : cases)
        EXPECT_THROW(Limiter(refused.Rate, refused.ChannelCount), std::invalid_argument)
            << refused.Rate << " Hz, " << refused.ChannelCount << " channels";
    EXPECT_NO_THROW(Limiter(200, 1));
}

} // namespace
} // namespace Tests
