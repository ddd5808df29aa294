/*
 * Checks when a fruit standing too high loses the level, by placing single fruits at chosen
 * heights and once by filling the crate with taps. Hang pins a fruit in the air and Hold moves it
 * and lets time pass, so the tracker sees exact heights instead of what physics makes of them.
 */
#include "Tests/Game/Level/MatchTest.h"

#include "Game/Scripts/Level/LevelFillingTracker.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Body.h"

namespace Tests {
namespace {

using namespace Engine;

class OverflowTest : public MatchTest {
protected:
    /// A fruit 1 high that stays where it is put.
    static GameItem& Hang(float y)
    {
        GameItem& item = Put(ItemId::Grapes, 2, y);
        // Comes after Put, which has shown the fruit by then. From here on gravity and contacts
        // cannot move it, only Hold can.
        item.Rigidbody()->SetKinematic(true);
        return item;
    }

    void Hold(GameItem& item, float y, double seconds)
    {
        item.GetTransform().SetPosition({2, y, 0});
        Run(seconds);
    }
};

TEST_F(OverflowTest, TheLineWarnsByHowHighAFruitStands)
{
    using enum LevelFillingTracker::LineState;
    struct Case {
        float Y;
        LevelFillingTracker::LineState State;
        const char* Warning;
    };
    // The long tracking time keeps the level from being lost while the fruit stands above the
    // line.
    Start("LevelInstaller: {fillingSettings: {trackingTimeMS: 60000}}");
    const auto& tracker = dynamic_cast<LevelFillingTracker&>(Service<ILevelFillingTracker>());
    GameItem& item = Hang(0);
    // Outlasts the 500 ms delay before a new fruit is tracked.
    Run(0.6);
    // With the line at 6 the limits are 5, 6 and 7, each belonging to the higher state. The last
    // case comes back down to show that the warning is withdrawn.
    for (const Case& at : {Case{5, Near, "Near"},
                           {5.99f, Near, "Near"},
                           {6, Crossed, "Filled"},
                           {6.99f, Crossed, "Filled"},
                           {7, Passed, "Filled"},
                           {4.99f, None, "Calm"}}) {
        Hold(item, at.Y, 0.05);
        EXPECT_EQ(tracker.GetLineState(item), at.State) << at.Y;
        EXPECT_TRUE(InLevel("Line").Get<Animator>().IsIn(at.Warning)) << at.Y;
    }

    Hold(item, 7, 0.05);
    Service<IItemsSystem>().DestroyItem(item);
    Run(0.05);
    EXPECT_TRUE(InLevel("Line").Get<Animator>().IsIn("Calm")) << "its timer goes with it";
}

TEST_F(OverflowTest, TheTimerRunsFromComingNearAndStartsOverOutOfReach)
{
    Start();
    GameItem& item = Hang(7);
    // The first 0.5 seconds are the delay, so the timer stands at 0.9 of its 1 second. Had it not
    // started over at y = 4, the 0.8 seconds that follow would have lost the level.
    Run(1.4);
    Hold(item, 4, 0.1);
    Hold(item, 7, 0.8);
    // The timer runs out here, but a fruit that only crosses the line does not lose. One frame at
    // 7 is then enough.
    Hold(item, 6.5f, 2);
    EXPECT_FALSE(CurLevel().HasEnded());

    Hold(item, 7, FRAME_SECONDS);
    EXPECT_TRUE(CurLevel().HasEnded());
    Run(1);
    EXPECT_EQ(CountLogged("LOSE!"), 1);
}

TEST_F(OverflowTest, StartItemsNeverOverflow)
{
    // The line is below the floor, so the fruit is past it from the start, for far longer than the
    // tracking time.
    Start("", "Line: {position: [0, -2, 0]}, Items: {children: {A: {extends: Match/Grapes, position: [0, 0.5, 0]}}}");
    Run(3);
    EXPECT_EQ(Field().size(), 1U);
    EXPECT_FALSE(CurLevel().HasEnded());
}

TEST_F(OverflowTest, TapsAloneFillTheCrateAndLose)
{
    Start("LevelInstaller: {spawningSettings: {items: [{itemId: Grapes, spawnChance: 1}]}}",
          "Line: {position: [0, 1, 0]}");
    for (int drop = 0; drop < 30 && !CurLevel().HasEnded(); ++drop) {
        // Steps through x = -2.5 to 2.5, six columns as wide as a fruit. Grapes are the last kind
        // and never merge, so more than six of them have to pile up.
        Tap(ScreenAt(static_cast<float>(drop % 6) - 2.5f));
        Run(0.8);
    }
    EXPECT_GT(Field().size(), 6U);
    EXPECT_EQ(CountLogged("LOSE!"), 1);
    EXPECT_FALSE(Service<IDropController>().IsDroppingEnabled());
    EXPECT_TRUE(RunUntil([] { return State() == UIState::Lose; }));
}

} // namespace
} // namespace Tests
