/*
 * Tests how a level ends and what surrounds its end: clock, moves, goals, rewards, effects and the
 * tutorial. A smooth ending settles the result at once, locks input and brings the screen 0.5
 * seconds later; the first result stands and later calls must change nothing. Many tests therefore
 * repeat or contradict an ending and then run well past the delay before they check state and
 * coins. Timers and counters outlive the levels, so a change of level has to stop the previous
 * one.
 */
#include "Tests/Game/Core/FlowTest.h"

#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Gameplay/CameraController.h"
#include "Game/Scripts/Gameplay/GameTimer.h"
#include "Game/Scripts/Gameplay/MovesTracker.h"
#include "Game/Scripts/UI/UIWinScreenCoins.h"

#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIGroup.h"

namespace Tests {
namespace {

using namespace Engine;
using namespace Game::Scripts::Gameplay;
using Game::Scripts::Cheats::EzCheats;

class LevelTest : public FlowTest {
protected:
    // A counter that is partly faded counts as hidden.
    static bool IsVisible(const std::string& counter) { return At("Hud/" + counter).Get<UIGroup>().Alpha() == 1; }
    static GameTimer& Timer() { return *GameTimer::Instance; }
    static MovesTracker& Moves() { return *MovesTracker::Instance; }
};

TEST_F(LevelTest, ASmoothWinCelebratesBeforeItsScreenAndPaysOnce)
{
    Play(TIMED);
    EXPECT_FALSE(IsInputLocked());
    // This leaves 0.2 of the 2 seconds. The 0.4 seconds run after the win would use them up if the
    // clock were not stopped.
    Run(1.8);
    CurLevel().Win();
    CurLevel().Win();
    CurLevel().Lose();
    EXPECT_TRUE(IsInputLocked());
    EXPECT_TRUE(CurLevel().CompleteWithVictory());
    EXPECT_TRUE(At("Confetti").IsActive());

    Run(0.4);
    // 0.4 seconds fall just short of the screen's delay of 0.5.
    EXPECT_EQ(State(), UIState::ActionPhase);
    EXPECT_GT(Timer().SecondsLeft(), 0);
    Run(2);
    EXPECT_EQ(State(), UIState::Finish);
    EXPECT_EQ(Saved().Coins(), 15);
}

TEST_F(LevelTest, OnlyALevelsFirstEndingIsHeardAndFeltAndOnlyALossShakes)
{
    AddFile("Settings/Juice", R"(
type: JuiceSettings
winScreen: {victorySound: {audioClips: [Sounds/Clips/Victory]}}
loseScreen:
  {defeatSound: {audioClips: [Sounds/Clips/Defeat]}, shakeEnabled: true, cameraShake: {duration: 1, strength: 1, vibrato: 9}}
)");
    Open(TIMED);
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        // This level cannot run out of time, so no second cause for an ending interferes.
        Flow().StartByIndex(ENDLESS);
        Step();
        // Cleared so that the comparison below covers the pulses of the ending alone.
        _motor.Vibrations.clear();
        won ? CurLevel().Win() : CurLevel().Lose();
        CurLevel().Win();
        CurLevel().Lose();

        EXPECT_EQ(CountLogged("Play Victory"), 1);
        // The log counts run on from one round to the next: the win adds the one victory sound,
        // the loss the one defeat sound.
        EXPECT_EQ(CountLogged("Play Defeat"), won ? 0 : 1);
        const HapticPulse pulse = won ? HapticPulse::MediumImpact : HapticPulse::HeavyImpact;
        EXPECT_EQ(_motor.Vibrations, std::vector{Haptics::PatternOf(pulse).front()});
        Step(3);
        // The shake moves the camera away from its resting place, so after a loss it must be
        // elsewhere three frames later.
        EXPECT_EQ(At("Pivot/Eye").GetTransform().LocalPosition() == Vec3(0), won);
    }
}

TEST_F(LevelTest, TheConfettiBurstsAgainForAWinThatFollowsAnotherWithoutTheMenu)
{
    Play(ENDLESS);
    const ParticleSystem& confetti = At("Confetti").Get<ParticleSystem>();
    for (int win = 0; win < 2; ++win) {
        CurLevel().Win();
        EXPECT_TRUE(confetti.IsPlaying()) << "for win " << win;
        // The first burst has to die down, or the next round could mistake it for a new one.
        ASSERT_TRUE(RunUntil([&] { return !confetti.IsPlaying(); }));
        Flow().StartByIndex(ENDLESS);
        Step();
    }
}

TEST_F(LevelTest, WithoutSmoothEndingsTheScreenComesAtOnce)
{
    Play(TIMED);
    EzCheats::Instance->SetSmoothLevelTransition(false);
    CurLevel().Win();
    CurLevel().Win();
    // Checked without any time passing, since nothing delays the screen now.
    EXPECT_EQ(State(), UIState::Finish);
    EXPECT_EQ(Saved().Coins(), 15);
    // The level does not report itself complete on this path, yet the second win still pays
    // nothing.
    EXPECT_FALSE(CurLevel().Complete());
    EXPECT_FALSE(At("Confetti").IsActive());

    Flow().StartByIndex(TIMED);
    Run(1);
    CurLevel().Lose();
    EXPECT_EQ(State(), UIState::Lose);
    Run(1);
    // The camera has not moved on to the road's field of view of 70.
    EXPECT_EQ(CameraController::Instance->GetCamera().FieldOfView(), 30);
}

TEST_F(LevelTest, TheClockLosesOnceAndNoWinFollows)
{
    Play(TIMED);
    int timeOuts = 0;
    Timer().NoTimeLeftEvent.Subscribe(&Timer(), [&] { ++timeOuts; });
    // 1.9 and then 2.1 seconds bracket the limit of 2.
    Run(1.9);
    EXPECT_FALSE(CurLevel().HasEnded());
    Run(0.2);
    // The level is already lost, so neither this win nor the one from the test button may overturn
    // it.
    CurLevel().Win();
    UIManager::Instance->OnTestWinLoseClick(true);
    EXPECT_TRUE(CurLevel().Complete());
    EXPECT_FALSE(CurLevel().CompleteWithVictory());

    Timer().AddTime();
    Run(1);
    EXPECT_EQ(State(), UIState::Lose);
    EXPECT_EQ(timeOuts, 1);
    // Time added after the loss is shown but does not run: the full 30 remain after a whole
    // second.
    EXPECT_EQ(Timer().SecondsLeft(), 30);
    EXPECT_EQ(Saved().Coins(), 0);
}

TEST_F(LevelTest, ALevelThatWasFinishedFromOutsideDoesNotEndAgain)
{
    Play(TIMED);
    // Here the flow is told directly, and the level has to learn from it that it is over.
    Flow().Win();
    CurLevel().Win();
    Flow().Win();
    Flow().Lose();
    // Long enough for the 2 second clock to run out, which must not turn the win into a loss.
    Run(3);
    EXPECT_EQ(State(), UIState::Finish);
    EXPECT_EQ(Saved().Coins(), 15);
}

TEST_F(LevelTest, AReplacedLevelNeverReachesItsEndScreen)
{
    Play(TIMED);
    // Starting by index names the next level, while resetting the saves leads to the tutorial;
    // both replace the running level.
    const std::function<void()> replacements[] = {[] { Flow().StartByIndex(COUNTED); }, [] { Flow().ResetSaves(); }};
    for (const auto& replace : replacements) {
        // Due in the frame in which the old level still exists.
        CurLevel().CallLater("ShowWinScreen", 0);
        replace();
        Run(1);
        // A win screen from the old level would have set Finish and paid coins.
        EXPECT_EQ(State(), UIState::ActionPhase);
        EXPECT_EQ(Saved().Coins(), 0);
    }
}

TEST_F(LevelTest, EachLevelStopsAndHidesTheCounterOfTheOneBefore)
{
    Play(TIMED);
    Flow().StartByIndex(COUNTED);
    // Beyond the 2 seconds of the first level, whose clock would have caused a loss by now if it
    // were still running.
    Run(3);
    EXPECT_FALSE(CurLevel().HasEnded());
    EXPECT_TRUE(IsVisible("Moves"));
    EXPECT_FALSE(IsVisible("Timer"));

    Flow().StartByIndex(TIMED);
    Step();
    // Two moves would use up the previous level's allowance, but this level is lost by time alone.
    Moves().EmulateMove();
    Moves().EmulateMove();
    EXPECT_FALSE(CurLevel().HasEnded());
    EXPECT_FALSE(IsVisible("Moves"));
    EXPECT_TRUE(IsVisible("Timer"));
}

TEST_F(LevelTest, TheLastMoveLosesUnlessTheLevelIsWon)
{
    Open(COUNTED);
    // In the menu no moves are being counted, and the number stays at 0 instead of going negative.
    Moves().EmulateMove();
    EXPECT_EQ(Moves().MovesLeft(), 0);
    int runOuts = 0;
    Moves().NoMovesLeftEvent.Subscribe(&Moves(), [&] { ++runOuts; });

    for (const bool won : {false, true}) {
        Flow().StartByIndex(COUNTED);
        Step();
        Moves().EmulateMove();
        EXPECT_FALSE(CurLevel().HasEnded());
        if (won)
            CurLevel().Win();
        // The first of these uses up the last move and the second is one too many.
        Moves().EmulateMove();
        Moves().EmulateMove();
        Run(1);
        EXPECT_EQ(State(), won ? UIState::Finish : UIState::Lose);
        // The lost round raises the event once in spite of the extra move, and the won round adds
        // nothing, so the count stays at 1.
        EXPECT_EQ(runOuts, 1);
    }
}

TEST_F(LevelTest, AddedMovesArriveWithTheirPopups)
{
    Play(COUNTED);
    Moves().AddMoves();
    Run(0.1);
    Moves().AddMoves();
    // Moves are credited with a delay, not at the request. Both requests are out, but the 2
    // original moves still stand.
    EXPECT_EQ(Moves().MovesLeft(), 2);
    Run(0.15);
    // 0.25 seconds after the first request its 5 moves are in, while the second, 0.15 seconds old,
    // is still on its way. Later 2 + 5 + 5 = 12.
    EXPECT_EQ(Moves().MovesLeft(), 7);
    Run(0.15);
    EXPECT_EQ(At("Hud/Moves/Text").Get<Label>().Text(), "12");
}

TEST_F(LevelTest, TheCheatOrTheLevelItselfMakesACounterUnlimited)
{
    Play(COUNTED);
    EzCheats::Instance->SetUnlimitedMoves(true);
    Moves().EmulateMove();
    EXPECT_EQ(Moves().MovesLeft(), 2);

    Flow().StartByIndex(TIMED);
    // The cheat stops the clock too, so 3 seconds pass in a level of 2 without a loss.
    Run(3);
    EXPECT_FALSE(At("Hud/Timer/Text").Get<Label>().IsEnabled());
    EzCheats::Instance->SetUnlimitedMoves(false);
    Run(1);
    // Once the cheat is off, the clock runs on from the full 2 seconds, so one second leaves about
    // 1.
    EXPECT_NEAR(Timer().SecondsLeft(), 1, 0.02);
    EXPECT_TRUE(At("Hud/Timer/Text").Get<Label>().IsEnabled());

    Flow().StartByIndex(ENDLESS);
    Run(3);
    // Endless inherits the limit of 2 seconds, but its clock stands still even without the cheat.
    EXPECT_EQ(Timer().SecondsLeft(), 2);
}

TEST_F(LevelTest, EveryMoveLeftIsPaidIntoTheCoinCounter)
{
    Play(COUNTED);
    SceneObject& counter = Spawn(R"(
rect: fill
components:
  Label: {}
  UIWinScreenCoins: {text: ., scalingTransform: ., targetAfterCalculationFinish: ., amountLocation: .}
)");
    // Zero stands for a callback that has not come yet, which is what the wait below relies on.
    int total = 0;
    Moves().ConvertMovesToCoins(counter.Get<Game::Scripts::UI::UIWinScreenCoins>(), [&](int moves) { total = moves; });
    ASSERT_TRUE(RunUntil([&] { return total != 0; }));
    EXPECT_EQ(total, 2);
    // Two moves at 5 coins each.
    EXPECT_EQ(counter.Get<Label>().Text(), "+10");
}

TEST_F(LevelTest, ATutorialLeavesInputToItsStagesAndTakesItsHintAlongWhenSkipped)
{
    Play(LESSON);
    // The hint holds back the controls for 5 seconds, and just a frame has passed.
    EXPECT_TRUE(IsInputLocked());
    EXPECT_TRUE(At("Hud/Hint").IsActive());

    Flow().StartByIndex(COUNTED);
    Step();
    EXPECT_FALSE(IsInputLocked());
    // The hint belongs to the HUD and not to the level, so it does not vanish with the level and
    // has to be hidden.
    EXPECT_FALSE(At("Hud/Hint").IsActive());
}

TEST_F(LevelTest, ClosingTheLastGoalWins)
{
    // This takes the place of the fixture's file and has to be added before Play loads the level.
    // The first goal asks for 2, as its type selects type2Amount over type1Amount.
    AddFile("Flow/Counted", R"(
extends: Flow/Level
components: {Level: {goals: [{type: Type2, type1Amount: 1, type2Amount: 2}, {type: Type3, type3Amount: 1}]}}
)");
    Play(COUNTED);
    CurLevel().ProcessGoalType3();
    // The single goal of this type is already closed, and one more report for it is an error.
    EXPECT_THROW(CurLevel().ProcessGoalType3(), std::logic_error);
    CurLevel().ProcessGoalType2();
    EXPECT_EQ(At("Hud/Goals/First").Get<Label>().Text(), "1/2");
    EXPECT_FALSE(CurLevel().HasEnded());
    // The second of 2 closes the last open goal, and the win follows within this call.
    CurLevel().ProcessGoalType2();
    EXPECT_TRUE(CurLevel().CompleteWithVictory());
}

TEST_F(LevelTest, EachCompletedGoalIsAnnouncedWithTheScoreSoFar)
{
    Play(COUNTED);
    std::vector<std::pair<int, int>> scores;
    CurLevel().GoalCompleteEvent.Subscribe(&Flow(), [&](int score, int total) { scores.emplace_back(score, total); });
    CurLevel().CompleteGoal();
    CurLevel().CompleteGoal();
    // The level has no goals, so the total stays 0 while the score climbs, and passing the total
    // this way is not a win.
    EXPECT_EQ(scores, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}}));
    EXPECT_FALSE(CurLevel().HasEnded());
}

} // namespace
} // namespace Tests
