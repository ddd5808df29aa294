/*
 * Plays haptic pulses over frames with the fixture itself as the motor, recording each vibration
 * and its time for the tests to compare.
 */
#include "Engine/Haptics/Haptics.h"

#include "Tests/Support/WorldTest.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;

class HapticsTest : public WorldTest, public IVibrationMotor {
protected:
    HapticsTest() { Haptics::SetMotor(this); }

    void Vibrate(Vibration vibration) override
    {
        Felt.push_back(vibration);
        Times.push_back(Time::UnscaledNow());
    }

    std::vector<Vibration> Felt;
    std::vector<double> Times;
};

TEST_F(HapticsTest, TheSevenPulsesAndTheDefaultAllFeelDifferent)
{
    std::vector<std::vector<Vibration>> patterns;
    for (int pulse = 0; pulse <= 7; ++pulse) {
        Haptics::Play(static_cast<HapticPulse>(pulse));
        Run(1);
        EXPECT_FALSE(Felt.empty());
        // Compared before it is added, so each pattern meets all earlier ones; Felt is then
        // emptied for the next.
        EXPECT_THAT(patterns, testing::Not(testing::Contains(Felt)));
        patterns.push_back(std::exchange(Felt, {}));
    }
}

TEST_F(HapticsTest, EachStretchWaitsForTheOneBefore)
{
    Haptics::Play(HapticPulse::Failure);
    Run(1);
    ASSERT_THAT(Felt, testing::ElementsAreArray(Haptics::PatternOf(HapticPulse::Failure)));
    // A stretch starts on a frame, up to one frame late, so the gap may lie half a frame either
    // side of the middle, with a hundredth to spare.
    for (std::size_t i = 1; i < Felt.size(); ++i)
        EXPECT_NEAR(Times[i] - Times[i - 1], Felt[i - 1].Seconds + FRAME_SECONDS / 2, FRAME_SECONDS * 0.51);
}

TEST_F(HapticsTest, ANewPulseReplacesTheRunningOne)
{
    Haptics::Play(HapticPulse::Failure);
    Haptics::Play(HapticPulse::Selection);
    Run(1);
    // The first stretch goes out within Play itself, so one of Failure is felt before Selection
    // cuts off the rest.
    EXPECT_THAT(Felt, testing::ElementsAre(Haptics::PatternOf(HapticPulse::Failure)[0],
                                           Haptics::PatternOf(HapticPulse::Selection)[0]));
}

} // namespace
} // namespace Tests
