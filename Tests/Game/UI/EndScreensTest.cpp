/*
 * Plays levels to their end and checks the win screen with its flying coins and the lose screen
 * with its restart. Most tests boot, start a level, finish it through the flow and then wait for
 * the next action phase. The coins are children of Flight, so counting its children tells whether
 * a flight is running. Several tests end a level twice or start one midway, to show that timers
 * and flights of an earlier ending do not reach into a later one.
 */
#include "Tests/Game/UI/ScreensTest.h"

#include "Game/Scripts/Core/Level.h"

#include "Engine/Audio/AudioSource.h"

#include <limits>

namespace Tests {
namespace {

using namespace Engine;

class EndScreensTest : public ScreensTest {
protected:
    // The wait is longer than the 0.5 s after which the settings let the button appear.
    void WinAndCollect()
    {
        Flow().FinishLevel(true, false);
        Run(0.6);
        Press(At("Win/Collect"));
    }

    std::size_t FlyingCoins() const { return At("Flight").GetTransform().Children().size(); }
    bool IsPlayingSoon()
    {
        return RunUntil([] { return State() == UIState::ActionPhase; }, 4);
    }
};

TEST_F(EndScreensTest, TheRewardFliesIntoTheCounterCoinByCoin)
{
    Boot();
    Saved().SetCoins(100);
    Play(1);
    Flow().Win();
    Run(0.4);
    EXPECT_FALSE(At("Win/Collect").IsActive());
    EXPECT_EQ(TextAt("Win/Reward"), "15");
    EXPECT_EQ(TextAt("Win/Levels"), "1 done");
    EXPECT_EQ(TextAt("Coins"), "100");

    Run(0.2);
    // From here on the vibrations counted at the end are one for the press and one for each of the
    // 15 coins.
    _motor.Vibrations.clear();
    Press(At("Win/Collect"));
    // A second press must not send a second reward.
    Press(At("Win/Collect"));
    EXPECT_EQ(FlyingCoins(), 15U);
    EXPECT_TRUE(At("Win").FindAllInTree<AudioSource>().empty());

    ASSERT_TRUE(RunUntil([&] { return TextAt("Coins") != "100"; }));
    // The counter passes through values between 100 and 115, as it rises while coins land.
    EXPECT_NE(TextAt("Coins"), "115");
    ASSERT_TRUE(RunUntil([&] { return TextAt("Coins") == "115"; }));
    EXPECT_EQ(At("Win").FindAllInTree<AudioSource>().size(), 1U);
    for (const Transform* coin : At("Flight").GetTransform().Children())
        EXPECT_TRUE(IsNear(coin->Position(), At("Coins").GetTransform().Position()));

    ASSERT_TRUE(IsPlayingSoon());
    EXPECT_EQ(CurLevel().Owner().Name(), "Timed");
    EXPECT_EQ(FlyingCoins(), 0U);
    EXPECT_EQ(_motor.Vibrations.size(), 1U + 15);
}

TEST_F(EndScreensTest, TheCoinsScatterAsFarOverTheCanvasOnASmallerScreen)
{
    // Replaces the fixture's settings, so it has to come before Boot. The ranges are 1 wide to
    // make the scatter predictable, and the delay of 5 holds the coins there for the check.
    AddFile("Settings/Juice", R"(
type: JuiceSettings
winScreen:
  continueButtonDelay: 0.1
  coinsConfiguration:
    {spawnDelay: 0, xPositionRange: {from: 200, to: 201}, yPositionRange: {from: -80, to: -79},
     moveToInitDuration: {from: 0.1, to: 0.1}, moveToEndDelay: 5}
)");
    World::Get<Screen>().Size = {540, 960};
    Boot();
    WinAndCollect();
    Run(0.3);
    ASSERT_GT(FlyingCoins(), 0U);
    const Vec3 icon = At("Win/Reward").GetTransform().Position();
    // The offsets of 200 and -80 are canvas units, and at this screen size they come to 100 and
    // -40 pixels.
    EXPECT_TRUE(IsNear(At("Flight").GetTransform().Children().front()->Position(), icon + Vec3(100, -40, 0)));
}

TEST_F(EndScreensTest, AFlightThatIsInterruptedEndsAndTheNextRewardCanBeCollected)
{
    Boot();
    Play(1);
    WinAndCollect();
    // Starting a level in mid-flight removes the coins but not the reward, which is counted once.
    Play(1);
    EXPECT_EQ(FlyingCoins(), 0U);
    Run(2);
    EXPECT_EQ(TextAt("Coins"), "15");

    WinAndCollect();
    Flow().FinishLevel(true, false);
    Step();
    EXPECT_EQ(FlyingCoins(), 0U);
    WinAndCollect();
    EXPECT_EQ(FlyingCoins(), 15U);
    EXPECT_TRUE(IsPlayingSoon());
}

TEST_F(EndScreensTest, AnEarlierWinDoesNotBringTheButtonForward)
{
    Boot();
    Flow().Win();
    // At the last check the first win is 0.6 s old, past the button's delay of 0.5 s, but the
    // second just 0.3 s.
    Run(0.3);
    Flow().FinishLevel(true, false);
    Run(0.3);
    EXPECT_FALSE(At("Win/Collect").IsActive());
}

TEST_F(EndScreensTest, WithoutARewardTheWinScreenHidesOnCollect)
{
    AddFile("Settings/Game", "{type: GameSettings, transitionToMmOnComplete: false, coinsAddByLevel: 0}");
    Boot();
    Play(1);
    WinAndCollect();
    // Just past the 0.2 s at which the hide clip reports its end.
    Run(0.25);
    EXPECT_FALSE(At("Win").IsActive());
    EXPECT_TRUE(IsPlayingSoon());
}

TEST_F(EndScreensTest, AFullPurseStaysFull)
{
    Boot();
    // Room for one more coin, while the reward is 15: the sum has to stop at the maximum instead
    // of overflowing.
    Saved().SetCoins(std::numeric_limits<int>::max() - 1);
    Play(1);
    WinAndCollect();
    ASSERT_TRUE(RunUntil([&] { return FlyingCoins() == 0; }));
    EXPECT_EQ(TextAt("Coins"), "2147483647");
}

TEST_F(EndScreensTest, TheLoseScreenNamesTheLevelsConditionAndRestartsIt)
{
    Boot();
    // The time level stands between two others, so the reason has to be written anew for each
    // loss.
    for (const auto& [index, reason] : {std::pair{-1, "NO MOVES LEFT"}, {2, "NO TIME LEFT"}, {1, "NO MOVES LEFT"}}) {
        SCOPED_TRACE(index);
        Play(index);
        const Ref<Level> lost = Flow().CurLevel();
        Flow().Lose();
        EXPECT_EQ(TextAt("Lose/Reason"), reason);
        _motor.Vibrations.clear();
        Run(2.1);
        EXPECT_EQ(State(), UIState::Lose);
        EXPECT_EQ(_motor.Vibrations.size(), 1U);

        // Retry is not pressed: the level restarts by itself. The old one is destroyed, which
        // empties the reference, and the saved index stays on the same level.
        ASSERT_TRUE(IsPlayingSoon());
        EXPECT_FALSE(lost);
        EXPECT_EQ(Saved().LevelIndex(), std::abs(index));
    }
}

TEST_F(EndScreensTest, AnEarlierLossNeitherRestartsALevelNorCutsALaterLossShort)
{
    Boot();
    Flow().Lose();
    Play(1);
    const Ref<Level> level = Flow().CurLevel();
    Run(3);
    EXPECT_TRUE(level);
    EXPECT_TRUE(_motor.Vibrations.empty());

    // After the second round the first loss is 3.8 s old. If its wait were still running, it would
    // end the second lose screen early.
    for (int loss = 0; loss < 2; ++loss) {
        Flow().FinishLevel(false, false);
        Run(1.9);
    }
    EXPECT_EQ(State(), UIState::Lose);
    EXPECT_TRUE(level);
}

} // namespace
} // namespace Tests
