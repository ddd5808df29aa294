/*
 * Checks the counters for moves and time: their colours, bounces, pop-ups, and the way left-over
 * moves become coins on the win screen. Most tests boot the whole canvas, start level 1 and then
 * call the counters directly, stepping the clock to look at animations midway and after they end.
 * The colour table instead spawns a fresh counter for each case. Several tests end with a reset or
 * a new level, because the counters are reused and have to lose the traces of the level before.
 */
#include "Tests/Game/UI/ScreensTest.h"

#include "Game/Scripts/Gameplay/MovesTracker.h"
#include "Game/Scripts/UI/UIMovesTracker.h"
#include "Game/Scripts/UI/UITimer.h"
#include "Game/Scripts/UI/UIWinScreenCoins.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/UITransform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIGroup.h"

namespace Tests {
namespace {

using namespace Engine;
using namespace Game::Scripts::UI;
using Game::Scripts::Gameplay::MovesTracker;

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
// Differs from all the threshold colours, so a label that still has it was not coloured.
constexpr Color UNTOUCHED{0.5f, 0.5f, 0.5f, 1};

class CountersTest : public ScreensTest {
protected:
    // These look the object up on the canvas at each call, so Boot has to come first.
    UIMovesTracker& Moves() const { return At("Moves").Get<UIMovesTracker>(); }
    UITimer& Timer() const { return At("Timer").Get<UITimer>(); }
    Vec3 ScaleAt(std::string_view path) const { return At(path).GetTransform().LocalScale(); }
};

// The smallest threshold not below the moves wins: with 3, 10 and 99, 4 moves take the colour of
// 10. Moves above all of them, and unlimited moves, take the colour of the highest.
TEST_F(CountersTest, TheMovesTakeTheColourOfTheLowestThresholdThatReachesThem)
{
    const std::string red = "{movesLeft: 3, color: '#ff0000'}";
    // Listed out of order, so a counter that went by position in the list would fail.
    const std::string three = "{movesLeft: 99, color: '#000000'}, " + red + ", {movesLeft: 10, color: '#0000ff'}";
    // Of two equal thresholds the first listed wins while they reach the moves, and the last one
    // above that. An entry without a colour leaves the label alone, and so does a lone threshold
    // unless moves are unlimited.
    const struct {
        std::string Thresholds;
        int Moves;
        bool Unlimited;
        Color Expected;
    } cases[] = {
        {three, 3, false, RED},
        {three, 4, false, BLUE},
        {three, 100, false, BLACK},
        {three, 1, true, BLACK},
        {red + ", {movesLeft: 3, color: '#0000ff'}", 3, false, RED},
        {red + ", {movesLeft: 3, color: '#0000ff'}", 4, false, BLUE},
        {red + ", {movesLeft: 9}", 5, false, UNTOUCHED},
        {red, 1, false, UNTOUCHED},
        {red, 1, true, RED},
        {"", 1, true, UNTOUCHED},
    };
    for (const auto& [thresholds, moves, unlimited, expected] : cases) {
        SCOPED_TRACE(thresholds + " at " + std::to_string(moves));
        const SceneObject& counter =
            Spawn("{extends: Test/Moves, components: {UIMovesTracker: {movesLeftToColors: [" + thresholds + "]}}}");
        auto& label = counter.FindChild("Text")->Get<Label>();
        // Set before the updates, so that a case without a colour change can be told apart.
        label.SetColor(UNTOUCHED);
        // Comes before the colour, which depends on it. It also swaps the number for the icon.
        counter.Get<UIMovesTracker>().UpdateUnlimitedMoves(unlimited);
        counter.Get<UIMovesTracker>().UpdateMovesLeftColor(moves);

        EXPECT_EQ(label.GetColor(), expected);
        EXPECT_NE(label.IsEnabled(), unlimited);
        EXPECT_EQ(counter.FindChild("Icon")->Get<Image>().IsEnabled(), unlimited);
    }
}

TEST_F(CountersTest, TheLowMovesBackgroundStaysUntilTheNextReset)
{
    Boot();
    Play(1);
    // The order matters: 3 moves bring the background up, and 8 moves afterwards must not take it
    // away, although 4 moves did not show it before.
    for (const auto& [moves, shown] : {std::pair{4, false}, {3, true}, {8, true}}) {
        Moves().UpdateMovesLeft(moves, false);
        Step(2);
        EXPECT_EQ(At("Moves/Back").IsActive(), shown) << moves;
        EXPECT_GT(ScaleAt("Moves/Content").x, 1);
    }
    Run(1);
    EXPECT_TRUE(IsNear(ScaleAt("Moves/Content"), Vec3(1)));

    // A reset removes the background and, unlike an update, sets the value without a bounce.
    Moves().Initialize(9);
    Step(2);
    EXPECT_FALSE(At("Moves/Back").IsActive());
    EXPECT_EQ(TextAt("Moves/Text"), "9");
    EXPECT_TRUE(IsNear(ScaleAt("Moves/Content"), Vec3(1)));
}

TEST_F(CountersTest, AddedMovesArriveWithTheirPopUpsAndLeaveTheCounterItsSize)
{
    Boot();
    Play(1);
    // The two additions overlap. The number stays at 5 until the pop-ups arrive and then reaches 5
    // + 5 + 5 = 15. Two bounces running into each other must still leave the scale at 1.
    MovesTracker::Instance->AddMoves();
    Run(0.05);
    MovesTracker::Instance->AddMoves();
    EXPECT_EQ(TextAt("Moves/MoreMoves"), "+5");
    EXPECT_EQ(TextAt("Moves/Text"), "5");

    ASSERT_TRUE(RunUntil([&] { return ScaleAt("Moves").x > 1; }));
    Run(1);
    EXPECT_EQ(TextAt("Moves/Text"), "15");
    EXPECT_EQ(At("Moves").FindChild("MoreMoves"), nullptr);
    EXPECT_TRUE(IsNear(ScaleAt("Moves"), Vec3(1)));

    // The callback is null, and the second that follows plays the pop-up on with it.
    Timer().BoostTime(30, nullptr);
    EXPECT_EQ(TextAt("Timer/MoreTime"), "+30s");
    Run(1);
}

TEST_F(CountersTest, TheTimerShowsWholeSecondsAndFlashesEachOfTheLastOnce)
{
    Boot("{Timer: {components: {UITimer: {secondsLeftToColor:"
         " [{secondsLeft: 60, color: '#ffffff'}, {secondsLeft: 5, color: '#ff0000'}]}}}}");
    const auto& label = At("Timer/Text").Get<Label>();
    // Seconds are cut, not rounded, so 59.99 reads 00:59, and an hour stays 60:00. At 6 the
    // threshold of 5 is not reached yet.
    for (const auto& [seconds, text] : {std::pair{3600.0f, "60:00"}, {75, "01:15"}, {59.99f, "00:59"}, {6, "00:06"}}) {
        Timer().UpdateTimeLeft(seconds);
        Run(0.3);
        EXPECT_EQ(label.Text(), text);
        EXPECT_EQ(label.GetColor(), WHITE);
    }

    // 5.9 counts as 5 whole seconds and flashes red. 5.6 is still the same second, so it must not
    // start a second flash, and the colour is back to white 0.65 s after the first.
    Timer().UpdateTimeLeft(5.9f);
    Run(0.3);
    EXPECT_EQ(label.GetColor(), RED);
    Timer().UpdateTimeLeft(5.6f);
    Run(0.35);
    EXPECT_EQ(label.GetColor(), WHITE);
}

TEST_F(CountersTest, TheTimerFadesOutItsRootTogetherWithItsContent)
{
    // Points the content group at the text, so root and content are two separate groups. No time
    // passes before the check: both alphas change at once.
    Boot("{Timer: {components: {UITimer: {contentHolderCG: Text}}}}");
    for (const bool visible : {false, true}) {
        Timer().UpdateVisibility(visible);
        for (const char* group : {"Timer", "Timer/Text"})
            EXPECT_EQ(At(group).Get<UIGroup>().Alpha(), visible ? 1 : 0) << group;
    }
}

TEST_F(CountersTest, ACounterThatHasRunOutBouncesItsValue)
{
    Boot();
    Play(1);
    Moves().BounceOnNoMoves();
    Timer().BounceOnNoTime();
    Step(2);
    EXPECT_GT(ScaleAt("Moves/Text").x, 1);
    EXPECT_GT(ScaleAt("Timer/Text").x, 1);
}

TEST_F(CountersTest, AnUnlimitedCounterLeavesTheWinScreenUntilTheNextLevel)
{
    Boot();
    Play(1);
    Moves().UpdateUnlimitedMoves(true);
    // There is no number to move, so no animation is returned. The finish view does list the
    // counter among its active elements, and it has to stay hidden all the same.
    EXPECT_FALSE(Moves().MoveToVictoryScreenLocation());
    UIManager::Instance->ChangeState(UIState::Finish);
    Run(0.5);
    EXPECT_FALSE(At("Moves").IsActive());

    Play(1);
    EXPECT_TRUE(At("Moves").IsActive());
}

TEST_F(CountersTest, TheDefeatAnimationHidesTheLowMovesBackgroundCallsBackAndSwitchesItselfOff)
{
    // The clip supplies the two animation events that the counter waits for, at 0.1 s and 0.2 s.
    // The run of 0.5 s below passes both.
    Boot(R"({Moves: {components: {Animator: {controller: {triggers: [defeat], layers: [{
        states: [{name: Idle}, {name: Defeat, clip: {events: [{time: 0.1, call: DefeatAnimationComplete},
                                                              {time: 0.2, call: HideAnimationComplete}]}}],
        transitions: [{to: Defeat, trigger: defeat}]}]}}}}})");
    Play(1);
    // Brings the background up first, since otherwise its absence at the end would prove nothing.
    Moves().UpdateMovesLeft(0, false);
    Step(2);
    ASSERT_TRUE(At("Moves/Back").IsActive());
    int calls = 0;
    Moves().StartDefeatAnimation([&] { ++calls; });
    Run(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(At("Moves").Get<Animator>().IsEnabled());
    EXPECT_FALSE(At("Moves/Back").IsActive());
}

TEST_F(CountersTest, LeftOverMovesTurnIntoCoinsAndAResetUndoesTheTraces)
{
    Boot();
    Play(1);
    SceneObject& purse = SpawnOnCanvas(R"(
rect: {position: [200, 0]}
components:
  Label: {}
  Animator:
    controller:
      layers: [{states: [{name: CoinHide}, {name: CoinShow, clip: {events: [{time: 0.1, call: OnShowComplete}]}}]}]
  UIWinScreenCoins: {animator: ., text: ., scalingTransform: ., amountLocation: ., targetAfterCalculationFinish: End,
                     movesToCoinsSoundProfile: Sounds/Profiles/MovesToCoins}
children:
  End: {rect: {position: [0, 100]}}
)");
    auto& coins = purse.Get<UIWinScreenCoins>();
    // Taken before anything moves, to compare with after the reset.
    const Vec3 home = purse.GetTransform().Position();
    const Vec3 valueHome = At("Moves/Text").GetTransform().Position();
    // Counts the number texts spawned for the conversion. Any left behind would pile up over the
    // levels.
    const auto extraTexts = [&] { return At("Moves/Content").GetTransform().Children().size(); };

    int converted = 0;
    Moves().MoveToVictoryScreenLocation();
    // Longer than the 0.2 s that the settings give this move.
    Run(0.3);
    EXPECT_EQ(At("Moves/Content").Get<UITransform>().AnchoredPosition(), Vec2(0, -300));
    // The conversion starts from the callback of Show, once the purse's clip has raised its event,
    // and reports the number of moves when it is done.
    coins.Show(5, [&] { MovesTracker::Instance->ConvertMovesToCoins(coins, [&](int moves) { converted = moves; }); });
    ASSERT_TRUE(RunUntil([&] { return converted == 5; }));
    Step();
    EXPECT_EQ(purse.Get<Label>().Text(), "+40");
    EXPECT_GT(CountLogged("Play MovesToCoins"), 0);
    EXPECT_TRUE(IsNear(purse.GetTransform().Position(), home + Vec3(0, 100, 0)));
    EXPECT_EQ(At("Moves/Title").Get<UIGroup>().Alpha(), 0);
    EXPECT_EQ(At("Moves/Icon").Get<Image>().GetColor().A, 0);
    EXPECT_EQ(extraTexts(), 0U);

    coins.Show(0, nullptr);
    EXPECT_TRUE(IsNear(purse.GetTransform().Position(), home));
    // Both animations are killed right after their start, which leaves them half done. Initialize
    // has to repair text, position, scale and fades without relying on their completion.
    Moves().NewText(1, 0).Kill();
    Moves().GetConsumedByCoinsCounter(home, 0).Kill();
    Moves().Initialize(7);
    Step();
    EXPECT_EQ(extraTexts(), 0U);
    EXPECT_EQ(TextAt("Moves/Text"), "7");
    EXPECT_TRUE(IsNear(At("Moves/Text").GetTransform().Position(), valueHome));
    EXPECT_TRUE(IsNear(ScaleAt("Moves/Text"), Vec3(1)));
    EXPECT_EQ(At("Moves/Title").Get<UIGroup>().Alpha(), 1);
    // The next level may run unlimited, and then shows nothing but this icon.
    EXPECT_EQ(At("Moves/Icon").Get<Image>().GetColor().A, 1);
}

} // namespace
} // namespace Tests
