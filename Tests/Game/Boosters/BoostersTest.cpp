/*
 * Plays the boosters in a running level by raising the events of the booster bar, then checks the
 * fruit, the markers, the effects and the two locks, one on dropping and one on the UI. Selecting
 * a booster shows the markers and takes control away; using it does the work and gives control
 * back, at once or after some time. Several tests make a target leave in between, since fruit
 * objects are pooled and the same object may come back as another fruit.
 */
#include "Tests/Game/Level/MatchTest.h"

#include "Game/Scripts/Boosters/DebugBoosterStrategy.h"
#include "Game/Scripts/Boosters/IBoostersSystem.h"
#include "Game/Scripts/Boosters/ItemTargetAnimation.h"
#include "Game/Scripts/Items/Core/ItemsSettings.h"
#include "Game/Scripts/Items/ItemsEffects/ItemEffectBooster4.h"
#include "Game/Scripts/Level/LevelComponents.h"
#include "Game/Scripts/UI/Boosters/UIGameBoosters.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Body.h"
#include "Engine/UI/UIGroup.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using namespace Game::Scripts::Boosters;
using Game::Scripts::UI::Boosters::UIGameBoosters;
using enum ItemId;
using testing::ElementsAre;
using testing::IsEmpty;

/// Raises the bar's events as the bar does.
class BoostersTest : public MatchTest {
protected:
    void SetUp() override { Start(); }

    static UIGameBoosters& Bar() { return *UIGameBoosters::Instance; }

    static void Select(BoosterType type)
    {
        // The event carries no type, so the selected booster has to be set on the bar before it is
        // raised.
        Bar().SelectedBooster = type;
        Bar().BoosterSelectedEvent.Raise();
    }

    static void Use(BoosterType type, GameItem* target = nullptr)
    {
        // Keeps the order of select, start and use. The hammer's flight falls between the last
        // two, so tests that need time to pass there raise the events themselves.
        Select(type);
        Bar().BoosterStarted.Raise(type);
        Bar().BoosterUsed.Raise(type, target);
    }

    static bool HasControl() { return Service<IDropController>().IsDroppingEnabled(); }
    static bool IsUiLocked() { return !At("Hud").Get<UIGroup>().IsInteractable(); }

    static std::vector<Vec3> ShownMarkers()
    {
        // Markers that aren't running may still be in the level, so they are left out.
        std::vector<Vec3> positions;
        for (const ItemTargetAnimation* marker : AllInLevel<ItemTargetAnimation>()) {
            if (marker->IsRunning())
                positions.push_back(marker->GetTransform().Position());
        }
        return positions;
    }

    /// Merges a cherry away, and brings its object back as another cherry.
    void MergeAndReuse(GameItem& cherry)
    {
        // With no spare cherries left, the next one put down has to come from an object that the
        // merge gave back. The new cherry half a unit above touches the first, and two steps are
        // enough for them to merge.
        DrainPool(Cherry);
        const Vec3 position = cherry.GetTransform().Position();
        Put(Cherry, position.x, position.y + 0.5f);
        Step(2);
        // Proves the reuse: without the same address the callers would test nothing. A failure
        // here leaves just this helper, not the test that called it.
        ASSERT_EQ(&Put(Cherry, -2), &cherry);
    }
};

TEST_F(BoostersTest, TheShakeLocksEverythingUntilItIsOver)
{
    Use(BoosterType::Booster_1);
    // This tap falls within the shake and must drop nothing; the same tap after 1.1 s drops a
    // cherry.
    Tap(ScreenAt(0));
    Run(0.8);
    EXPECT_TRUE(InLevel("Crate").Get<Animator>().IsIn("Shake0"));
    EXPECT_TRUE(IsUiLocked());
    EXPECT_THAT(Field(), IsEmpty());

    Run(0.3);
    EXPECT_FALSE(IsUiLocked());
    EXPECT_EQ(CountLogged("Booster Finished Booster_1"), 1);
    Tap(ScreenAt(0));
    EXPECT_THAT(Field(), ElementsAre(Cherry));
}

TEST_F(BoostersTest, TheShakeDrawsAmongItsVariantsAndDoesWithoutAnAnimator)
{
    Service<ItemsSettings>().Booster1ShakeAnimationsAmount = 2;
    // If both variants are equally likely, 20 draws miss one of them about once in 500,000 runs.
    for (int use = 0; use < 20; ++use)
        Use(BoosterType::Booster_1);
    EXPECT_GT(CountLogged("Playing level animation: Shake0"), 0);
    EXPECT_GT(CountLogged("Playing level animation: Shake1"), 0);
    // Waits until the shakes are over, so that control coming back later is due to the use without
    // an animator.
    ASSERT_TRUE(RunUntil(HasControl));

    Service<LevelComponents>().SetMergeFieldAnimator(nullptr);
    Use(BoosterType::Booster_1);
    EXPECT_EQ(CountLogged("Can't play clip because animator is null!"), 1);
    EXPECT_TRUE(RunUntil(HasControl));
}

TEST_F(BoostersTest, AFingerThatLiftsDuringABoosterKeepsItsFruit)
{
    World::Get<InputFeed>().FingerDown(0, ScreenAt(0));
    Step();
    Select(BoosterType::Booster_2);
    // The finger was holding a fruit when the booster was selected, and its lift must not drop it
    // while the booster is on.
    World::Get<InputFeed>().FingerUp(0);
    Run(0.3);
    EXPECT_THAT(Field(), IsEmpty());
}

TEST_F(BoostersTest, MarkersFollowTheFruitUntilItLeavesOrTheSelectionIsCalledOff)
{
    GameItem& grapes = Put(Grapes, -2, 2);
    grapes.GetTransform().SetEuler({0, 0, 40});
    Put(Cherry, 1);
    Put(Cherry, 1, 2);
    Select(BoosterType::Booster_2);
    EXPECT_EQ(ShownMarkers().size(), 3U);
    EXPECT_FALSE(HasControl());

    // Within two seconds the upper cherry falls onto the lower one and they merge. Both markers
    // go, and the fruit that comes of it gets none, which leaves the one on the grapes.
    Run(2);
    ASSERT_EQ(ShownMarkers().size(), 1U);
    // The marker sits one unit against the forward axis from the fruit, so it follows the position
    // but not the rotation.
    EXPECT_TRUE(IsNear(ShownMarkers()[0], grapes.GetTransform().Position() - Axis::FORWARD));
    for (const ItemTargetAnimation* marker : AllInLevel<ItemTargetAnimation>()) {
        if (marker->IsRunning())
            EXPECT_TRUE(IsNear(marker->GetTransform().Euler(), {24, 0, 0})) << "however the fruit has turned";
    }

    Bar().BoosterReseted.Raise();
    EXPECT_THAT(ShownMarkers(), IsEmpty());
    EXPECT_TRUE(HasControl());
}

TEST_F(BoostersTest, TheHammerSmashesItsTarget)
{
    Put(Cherry, -2);
    Use(BoosterType::Booster_2, &Put(Grapes, 1));
    // All of this holds without a step: the hammer does its work in the call that reports its use.
    EXPECT_THAT(Field(), ElementsAre(Cherry));
    EXPECT_EQ(AllInLevel<ItemEffectBooster2>().size(), 1U);
    EXPECT_THAT(ShownMarkers(), IsEmpty());
    EXPECT_TRUE(HasControl());
}

TEST_F(BoostersTest, TheHammerSparesATargetThatLeftWhileItFlew)
{
    GameItem& target = Put(Cherry, 1);
    Select(BoosterType::Booster_2);
    Bar().BoosterStarted.Raise(BoosterType::Booster_2);
    MergeAndReuse(target);
    Run(0.5);

    // The pointer is still valid but now stands for a different cherry, so comparing addresses
    // can't tell that the target has left. Nothing may be smashed, yet control must come back.
    Bar().BoosterUsed.Raise(BoosterType::Booster_2, &target);
    EXPECT_TRUE(HasControl());
    // A use without any target must give control back as well.
    Use(BoosterType::Booster_2, nullptr);
    EXPECT_TRUE(HasControl());
    EXPECT_THAT(Field(), ElementsAre(Cherry, Strawberry));
    EXPECT_THAT(AllInLevel<ItemEffectBooster2>(), IsEmpty());
}

TEST_F(BoostersTest, AnUpgradeIsNoMergeAndIsSpentEvenOnTheLastKind)
{
    // Both fruits are in place before the first round. The grapes stay what they are and the
    // cherry becomes a strawberry, and each use still shows its effect and takes its time.
    for (GameItem* target : {&Put(Grapes, -2), &Put(Cherry, 1)}) {
        Use(BoosterType::Booster_3, target);
        EXPECT_FALSE(HasControl());
        Run(0.3);
        EXPECT_TRUE(HasControl());
    }
    EXPECT_THAT(Field(), ElementsAre(Grapes, Strawberry));
    EXPECT_EQ(AllInLevel<ItemEffectBooster3>().size(), 2U);
    EXPECT_THAT(AllInLevel<ItemEffectMerge>(), IsEmpty());
}

TEST_F(BoostersTest, TheSmallestKindIsShotWhileTheFieldStandsStill)
{
    // There is no cherry, so strawberries are the smallest kind present, and each of the two gets
    // a shot. The grapes hang in the air at height 4 to show whether the field moves.
    Put(Strawberry, -2);
    const GameItem& grapes = Put(Grapes, 0, 4);
    Put(Strawberry, 2);
    Use(BoosterType::Booster_4);
    const auto shots = AllInLevel<ItemEffectBooster4>();
    ASSERT_EQ(shots.size(), 2U);
    EXPECT_TRUE(IsNear(shots[1]->GetTransform().Position(), {0, 6, 0}));
    EXPECT_EQ(Service<LevelComponents>().GetEffectRoot(EffectType::Merge), Service<LevelComponents>().ItemsRoot());

    Run(0.9);
    // An exact comparison is right here: the grapes haven't fallen at all in 0.9 s because the
    // field is held.
    EXPECT_EQ(grapes.GetTransform().Position().y, 4);
    EXPECT_EQ(Field().size(), 3U);
    EXPECT_TRUE(IsUiLocked() && !HasControl());

    Run(0.4);
    // At 1.3 s the shots have reached their targets, the strawberries are gone and the grapes have
    // begun to fall. The effects stay a little longer than the locks.
    EXPECT_TRUE(IsNear(shots[1]->GetTransform().Position(), {2, 0.5f, 0}));
    EXPECT_THAT(Field(), ElementsAre(Grapes));
    EXPECT_LT(grapes.GetTransform().Position().y, 4);
    EXPECT_TRUE(!IsUiLocked() && HasControl());
    Run(0.3);
    EXPECT_THAT(AllInLevel<ItemEffectBooster4>(), IsEmpty());
}

TEST_F(BoostersTest, TheShotsSpareATargetThatLeftWhileTheyFlew)
{
    GameItem& target = Put(Cherry, 1);
    Use(BoosterType::Booster_4);
    // The shot was aimed at the old cherry; the one that now uses the same object must survive, as
    // must the strawberry from the merge.
    MergeAndReuse(target);
    ASSERT_TRUE(RunUntil(HasControl, 1.1));
    EXPECT_THAT(Field(), ElementsAre(Cherry, Strawberry));
}

TEST_F(BoostersTest, WithNothingToShootAtControlComesBackAtOnce)
{
    Use(BoosterType::Booster_4);
    // An empty field gives nothing to wait for, so both locks are open before the world takes a
    // step.
    EXPECT_TRUE(!IsUiLocked() && HasControl());
}

TEST_F(BoostersTest, ALevelThatGoesDuringABoosterUnlocksTheUiAndReportsNoEnd)
{
    for (const BoosterType type : {BoosterType::Booster_1, BoosterType::Booster_3, BoosterType::Booster_4}) {
        Use(type, &Put(Cherry, 0));
        // Replaces the level while the booster is still at work.
        Flow().StartByIndex(ENDLESS);
        // Runs longer than any of the three boosters takes, so an end reported late by the old
        // level would be caught.
        Run(1.5);
        EXPECT_FALSE(IsUiLocked());
        EXPECT_EQ(CountLogged("Booster Finished " + NameOf(type)), 0);
    }
}

TEST_F(BoostersTest, ATypeWithoutAStrategyIsAnError)
{
    // The error is there as soon as the call returns, without a step.
    EXPECT_EQ(Service<IBoostersSystem>().UseBoosterLogic(BoosterType::None, nullptr, {}).GetResult().Error(),
              "Failed to get strategy for booster: None");
}

TEST_F(BoostersTest, TheDebugStrategyLogsItsEndAfterTwoSecondsUnlessItIsCancelled)
{
    const auto strategy = std::make_shared<DebugBoosterStrategy>(BoosterType::Booster_3);
    CancellationSource lifetime;
    // Both uses log their start within the call, and one strategy object serves them side by side.
    // This one gets an empty token, so cancelling the other doesn't reach it.
    BoosterStep finished = strategy->UseBoosterLogic(nullptr, {});
    BoosterStep cancelled = strategy->UseBoosterLogic(nullptr, lifetime.Token());
    EXPECT_EQ(CountLogged("StartUsingBooster Booster_3"), 2);

    Run(1.9);
    // Cancels at 1.9 s, shortly before the end at 2 s. At 2.1 s just the other use has logged its
    // end, while this one holds the cancellation as its error.
    lifetime.Cancel();
    EXPECT_EQ(CountLogged("EndUsingBooster Booster_3"), 0);
    Run(0.2);
    EXPECT_EQ(CountLogged("EndUsingBooster Booster_3"), 1);
    EXPECT_TRUE(finished.GetResult().IsValue());
    EXPECT_EQ(cancelled.GetResult().Error(), "OperationCanceledException");
}

} // namespace
} // namespace Tests
