/*
 * Drives the game flow from outside through wins, losses, restarts and cheats, and checks the
 * screen state, the saved progress and the levels alive in the world. Win and Lose on the flow
 * show their end screen at once, while a change of level first closes the cover and swaps behind
 * it. Tests therefore call WaitForCover between asking for a level and looking for it. The last
 * tests cover the cover's callbacks and the boot sequence that leads into the flow.
 */
#include "Tests/Game/Core/FlowTest.h"

#include "Game/Scripts/Core/LevelTransitionController.h"
#include "Game/Scripts/Core/SceneTransitionController.h"
#include "Game/Scripts/Core/StaticPrefs.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"

namespace Tests {
namespace {

using namespace Engine;
using namespace Game::Scripts::Core;
using Names = std::vector<std::string>;
using GameManagerTest = FlowTest;

constexpr int LIMIT = std::numeric_limits<int>::max();

TEST_F(GameManagerTest, TheTutorialStartsAtOnceAndItsWinLeadsThroughTheMenuToTheNextLevel)
{
    Open(LESSON);
    EXPECT_EQ(LiveLevels(), Names{"Lesson"});
    EXPECT_EQ(State(), UIState::ActionPhase);
    EXPECT_FALSE(At("Road").IsActive());

    // This goes to the flow and not to the level, so the end screen appears without the delay of a
    // smooth ending.
    Flow().Win();
    EXPECT_EQ(State(), UIState::Finish);
    EXPECT_EQ(Saved().LevelIndex(), 1);
    EXPECT_EQ(Saved().CompleteLevelsCount(), 1);
    EXPECT_EQ(Saved().Coins(), 15);

    Flow().UserTriggeredTransitionToNextLevel();
    // The cover is still closing here; the finished level gives way to the menu during the wait
    // that follows.
    EXPECT_EQ(State(), UIState::LoadingScreen);
    WaitForCover();
    EXPECT_EQ(State(), UIState::Start);
    EXPECT_EQ(LiveLevels(), Names{});
    EXPECT_TRUE(At("Road").IsActive());
    // The light has one direction for the road and another for a level, so both changes of place
    // must turn it.
    EXPECT_TRUE(IsNear(Flow().LightTransform().Forward(), Axis::RIGHT));

    Flow().OnLevelStarted();
    WaitForCover();
    EXPECT_EQ(LiveLevels(), Names{"Timed"});
    EXPECT_TRUE(IsNear(Flow().LightTransform().Forward(), Axis::FORWARD));
    EXPECT_TRUE(At("Cover").Get<Animator>().IsIn("Hidden"));
}

TEST_F(GameManagerTest, AWinReturnsTheCameraToTheRoadALevelFurtherOnUnlessATutorialIsLeft)
{
    // A short change of view is over well before the field of view is checked.
    AddFile("Settings/Camera", "{type: CameraSettings, cameraFovChangeDuration: 0.1}");
    Play(TIMED);
    const Vec3 onRoad = At("Road/Eye").GetTransform().Position();
    Flow().Win();
    Flow().UserTriggeredTransitionToNextLevel();
    WaitForCover();
    const Transform& pivot = At("Pivot").GetTransform();
    // The cover needs 0.2 of the 0.3 seconds waited, so the pull-back of 2 over 0.5 seconds has
    // barely begun and more than 1 is left.
    const float pulledBack = pivot.LocalPosition().z;
    // Comparing with its own z leaves x and y to be checked: the pivot may be displaced along z
    // alone.
    EXPECT_TRUE(IsNear(pivot.LocalPosition(), {0, 0, pulledBack}));
    EXPECT_GT(pulledBack, 1);
    Run(0.7);
    EXPECT_TRUE(IsNear(pivot.LocalPosition(), Vec3(0)));
    EXPECT_EQ(At("Pivot/Eye").Get<Camera>().FieldOfView(), 70);
    // One level won moves the road's camera on by one unit, in whatever direction the road runs.
    EXPECT_NEAR(glm::distance(At("Road/Eye").GetTransform().Position(), onRoad), 1, 0.001);

    // With the tutorial as the saved level, the same call skips the menu and starts it directly.
    Saved().SetLevelIndex(LESSON);
    Flow().UserTriggeredTransitionToNextLevel();
    WaitForCover();
    EXPECT_EQ(LiveLevels(), Names{"Lesson"});
}

TEST_F(GameManagerTest, WithTheMenuSwitchedOffAWinLeadsStraightOn)
{
    AddFile("Settings/Game", "{type: GameSettings, transitionToMmOnComplete: false}");
    Play(TIMED);
    Flow().Win();
    Flow().UserTriggeredTransitionToNextLevel();
    WaitForCover();
    EXPECT_EQ(LiveLevels(), Names{"Counted"});
}

TEST_F(GameManagerTest, ALossChangesNothingSavedAndARestartMakesTheLevelAnew)
{
    Play(COUNTED);
    // The new level has the same name, so only a reference to the old object can tell that it was
    // really replaced.
    const Ref<Level> lost = Flow().CurLevel();
    Flow().Lose();
    EXPECT_EQ(State(), UIState::Lose);
    Flow().Restart();
    WaitForCover();
    EXPECT_FALSE(lost);
    EXPECT_EQ(LiveLevels(), Names{"Counted"});
    EXPECT_EQ(Saved().Coins(), 0);
    EXPECT_EQ(Saved().CompleteLevelsCount(), 0);
}

TEST_F(GameManagerTest, ARestartInTheMenuStartsTheSavedLevel)
{
    Open(COUNTED);
    ASSERT_EQ(State(), UIState::Start);
    // A negative index starts nothing, and the restart below still finds the saved index, COUNTED.
    Flow().StartByIndex(-1);
    EXPECT_EQ(LiveLevels(), Names{});
    Flow().Restart();
    WaitForCover();
    EXPECT_EQ(LiveLevels(), Names{"Counted"});
}

TEST_F(GameManagerTest, ProgressStopsAtItsLimits)
{
    // An index far beyond the list still starts a level, and the win must not push it past the
    // largest int.
    Play(LIMIT);
    // One below the limit, so the reward of 15 would overflow if it were simply added.
    Saved().SetCoins(LIMIT - 1);
    Saved().SetCompleteLevelsCount(LIMIT);
    Flow().Win();
    EXPECT_EQ(Saved().LevelIndex(), LIMIT);
    EXPECT_EQ(Saved().CompleteLevelsCount(), LIMIT);
    EXPECT_EQ(Saved().Coins(), LIMIT);

    Flow().ResetSaves();
    Flow().MoveToPreviousLevel();
    // Coins stop at 0 on the way down, so adding 7 afterwards shows 7 and not 2.
    Flow().AddCurrencyWithUIRefresh(-5);
    Flow().AddCurrencyWithUIRefresh(7);
    EXPECT_EQ(At("Hud/Coins").Get<Label>().Text(), "7");
    WaitForCover();
    // Stepping back from the first index stays on it, which starts the tutorial.
    EXPECT_EQ(LiveLevels(), Names{"Lesson"});
}

TEST_F(GameManagerTest, LeavingALevelIsAnnouncedBeforeAnyEndScreen)
{
    Play(TIMED);
    int announcements = 0;
    Flow().LevelLeft.Subscribe(&Flow(), [&] { ++announcements; });
    // The smooth ending delays the screen by 0.5 seconds, but the announcement comes within this
    // call.
    CurLevel().Lose();
    EXPECT_EQ(announcements, 1);
    Flow().StartByIndex(COUNTED);
    EXPECT_EQ(announcements, 2);
}

TEST_F(GameManagerTest, NoOrderOfCheatsLeavesTwoLevelsOrAStuckCover)
{
    // The last two entries depend on whether a level is running, since CurLevel can be empty in
    // the menu.
    const std::vector<std::function<void()>> cheats{
        [] { Flow().ResetSaves(); },
        [] { Flow().Restart(); },
        [] { Flow().MoveToNextLevel(); },
        [] { Flow().MoveToPreviousLevel(); },
        [] { Flow().StartByIndex(Random::Range(0, 4)); },
        [] { Flow().FinishLevel(true, true); },
        [] { Flow().UserTriggeredTransitionToNextLevel(); },
        [] { Flow().CurLevel() ? CurLevel().Win() : Flow().OnLevelStarted(); },
        [] { Flow().CurLevel() ? CurLevel().Lose() : Flow().Lose(); },
    };
    Open(LESSON);
    for (int round = 0; round < 400; ++round) {
        // Several cheats may fall into one frame, so requests overlap before the flow has had time
        // to act on them.
        for (int count = Random::Range(1, 4); count > 0; --count)
            Random::Pick(cheats)();
        Step(Random::Range(1, 16));
        // The world must agree with the flow: one level if it holds one, otherwise none. A second
        // would be a leftover.
        ASSERT_EQ(LiveLevels().size(), Flow().CurLevel() ? 1U : 0U) << "in round " << round;
        // Waiting in every tenth round alone lets the other rounds break into a cover that is
        // still closing.
        if (round % 10 == 0) {
            WaitForCover();
            ASSERT_NE(State(), UIState::LoadingScreen) << "in round " << round;
        }
    }
}

TEST_F(GameManagerTest, TheCoverRunsOnlyItsLatestCallbackAndOnlyOnce)
{
    Open(TIMED);
    LevelTransitionController& cover = *LevelTransitionController::Instance;
    std::string calls;
    cover.ShowScreen([&] { calls += "first "; });
    cover.ShowScreen([&] {
        // Asked for while a callback is running, this request is dropped, as "inner " never
        // appears.
        cover.ShowScreen([&] { calls += "inner "; });
        calls += "second ";
    });
    EXPECT_EQ(calls, "");
    Run(1);
    EXPECT_EQ(calls, "second ");
}

TEST_F(GameManagerTest, BootingFillsTheBarBeforeTheFlowStartsAndThenTheOverlayGoes)
{
    AddFile("Settings/Startup", "{type: StartupSettings, loadingScreenDuration: 0.5}");
    // The narrow range of 70 to 71 percent makes the point where the bar pauses predictable.
    Spawn(R"(
rect: fill
components:
  UIGroup: {}
  Slider: {}
  Label: {}
  SceneTransitionController:
    screenCg: .
    slider: .
    progressText: .
    actualSceneLoadingPercentage: {from: 70, to: 71}
    progressAppearConfig: {duration: 0.1, targetAlpha: 1}
    progressDisappearConfig: {duration: 0.2}
    isLoadingTransition: true
  AppManager: {targetFramerate: 30, gameEntrySceneName: Flow, loadingScreenTime: 0.2, sceneTransitionController: .}
)");
    const Ref<Label> label = SceneTransitionController::Instance->Owner().Get<Label>();
    EXPECT_EQ(label->Text(), "Loading: 0.00%");
    EXPECT_EQ(World::Get<Screen>().TargetFrameRate, 30);

    const Slider& bar = label->Owner().Get<Slider>();
    ASSERT_TRUE(RunUntil([&] { return bar.Value() > 0; }));
    EXPECT_LT(bar.Value(), 0.35) << "It climbs while the game is made ready";
    ASSERT_TRUE(RunUntil([&] { return bar.Value() >= 0.69; }));
    // The bar is polled between frames and may have moved past 0.69 already, hence the tolerance.
    EXPECT_NEAR(bar.Value(), 0.7, 0.025);
    ASSERT_TRUE(RunUntil([&] { return label->Text() == "Loading: 100.00%"; }));
    // The bar is full before any level exists, so the flow has not started yet.
    EXPECT_EQ(LiveLevels(), Names{});

    ASSERT_TRUE(RunUntil([] { return !LiveLevels().empty(); }));
    // The overlay still needs 0.2 seconds to fade out, and loading counts as complete once it is
    // gone.
    EXPECT_FALSE(StaticPrefs::LoadingComplete());
    Run(0.3);
    EXPECT_TRUE(StaticPrefs::LoadingComplete());
    EXPECT_FALSE(SceneTransitionController::Instance);
}

} // namespace
} // namespace Tests
