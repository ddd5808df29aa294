/*
 * Runs a three-stage tutorial over the booster bar and checks which stage shows, where its hand
 * and cut-out go, and when it locks the input. StartTutorial builds the stages from one template,
 * puts the fields under test on the first, starts level 0 and then the tutorial. From there the
 * tests move on by stage calls, taps or booster events, and let time run to get past the delays.
 * ShownStages sums up the state as text.
 */
#include "Game/Scripts/UI/Tutorial.h"

#include "Tests/Game/UI/BoosterBarScene.h"

#include "Game/Scripts/Gameplay/TutorialStage.h"
#include "Game/Scripts/UI/CutoutMaskUI.h"

#include "Engine/Rendering/Material.h"
#include "Engine/UI/UIGroup.h"

namespace Tests {
namespace {

using namespace Engine;
using Game::Scripts::Boosters::BoosterType;
using Game::Scripts::Gameplay::TutorialStage;

class TutorialTest : public BoosterBarScene {
protected:
    /// Three stages, of which the first has these fields.
    void StartTutorial(const std::string& firstStage)
    {
        // The shade, the hint and the tap zone take the pointer, so they can catch taps meant for
        // what lies below. The zone starts inactive, and a stage has to ask for it with
        // customTapZoneEnabled.
        AddFile("Stage", R"(
rect: fill
components:
  TutorialStage: {stageHand: Hand, cutOutMask: Shade/Hole, cutoutParent: Shade, hintParent: Hint, customTapZone: Zone}
children:
  Shade:
    rect: fill
    components: {Image: {takesPointer: true}}
    children: {Hole: {rect: {anchor: 0}, components: {CutoutMaskUI: {}}}}
  Hand: {rect: {anchor: 0}}
  Hint: {rect: {size: 200}, components: {Image: {takesPointer: true}}}
  Zone: {active: false, rect: {size: 100}, components: {Image: {takesPointer: true}, TutorialCustomTapZoneClickHandler: {}}}
)");
        // First stands last so that its fields and the closing brackets can simply be appended.
        // The order of play comes from tutorialStages, not from the order of the children.
        const std::string tutorial = R"(
name: Tutorial
rect: fill
components: {Tutorial: {tutorialStages: [First, Second, Third]}}
children:
  Sign: {rect: {anchor: 0, position: [300, 700]}}
  Fruit: {}
  Second: {extends: Stage, children: {Hint: {components: {SkipTutorialHint: {tutorial: /}}}}}
  Third: {extends: Stage}
  First: {extends: Stage, components: {TutorialStage: )";
        _tutorial = Spawn(tutorial + firstStage + "}}", &At<Transform>("Canvas")).Get<Tutorial>();
        StartLevel(0);
        _tutorial->InitTutorial();
    }

    // Joins the names of the active stages without a separator. Two stages at once would give a
    // text such as SecondThird, so a match with one name also proves that the others are hidden.
    std::string ShownStages() const
    {
        std::string shown;
        for (const TutorialStage* stage : _tutorial->Owner().FindAllInTree<TutorialStage>())
            shown += stage->Owner().IsActive() ? stage->Owner().Name() : "";
        return shown;
    }

    SceneObject& InFirstStage(const std::string& path) const { return *_tutorial->Owner().FindChild("First/" + path); }
    Vec3 Hand() const { return InFirstStage("Hand").GetTransform().Position(); }
    Vec3 Hole() const { return InFirstStage("Shade/Hole").GetTransform().Position(); }
    static LevelType TypeOfLevel() { return CurLevel().GetLevelType(); }

    Ref<Tutorial> _tutorial;
};

TEST_F(TutorialTest, RunsItsStagesInOrderAndLeavesACommonLevel)
{
    StartTutorial("{}");
    EXPECT_EQ(ShownStages(), "First");
    EXPECT_FALSE(IsInputLocked());

    // The three stages are left in three ways: by a call on the stage itself, by a tap on the hint
    // in the middle of the screen, which has SkipTutorialHint in the second stage, and by a call
    // on the tutorial.
    InFirstStage(".").Get<TutorialStage>().ProgressStage();
    EXPECT_EQ(ShownStages(), "Second");
    Tap({540, 960});
    EXPECT_EQ(ShownStages(), "Third");
    EXPECT_EQ(TypeOfLevel(), LevelType::Tutorial);

    _tutorial->ProgressStage();
    EXPECT_EQ(ShownStages(), "");
    EXPECT_EQ(TypeOfLevel(), LevelType::Common);
}

TEST_F(TutorialTest, AStageShowsAfterItsDelayAndThenLocksTheInputForAWhile)
{
    StartTutorial("{stageDelay: 1, enableControlsDelay: 1, disableHintText: true, snapHandTarget: ../Sign}");
    // The stage is due at 1 s and holds the input for 1 s more. So at 0.9 s nothing shows, at 1.9
    // s it shows with the input locked, and at 2.1 s the lock is gone.
    Run(0.9);
    EXPECT_EQ(ShownStages(), "");
    Run(1);
    EXPECT_EQ(ShownStages(), "First");
    EXPECT_TRUE(IsInputLocked());
    EXPECT_FALSE(InFirstStage("Hint").IsActive());
    EXPECT_TRUE(InFirstStage("Hand").IsActive());
    EXPECT_TRUE(IsNear(Hand(), {300, 700, 0}));
    EXPECT_TRUE(IsNear(Hole(), {300, 700, 0}));
    Run(0.2);
    EXPECT_FALSE(IsInputLocked());
}

TEST_F(TutorialTest, AStageThatIsPassedWhileItWaitsNeverShows)
{
    StartTutorial("{stageDelay: 1}");
    _tutorial->ProgressStage();
    // Runs well past the delay of 1 s, so a start that was still pending for the first stage would
    // show it beside the second.
    Run(2);
    EXPECT_EQ(ShownStages(), "Second");
}

TEST_F(TutorialTest, AStageThatIsHiddenGivesBackTheInput)
{
    StartTutorial("{enableControlsDelay: 1}");
    // Clears while the one-second lock still holds. The input has to come back at once, without
    // waiting for the timer.
    _tutorial->ClearTutorial();
    EXPECT_FALSE(IsInputLocked());
}

TEST_F(TutorialTest, AStageThatIsPendingWhenTheLevelEndsNeitherShowsNorUnlocksTheInput)
{
    StartTutorial("{stageDelay: 0.2, enableControlsDelay: 0.2}");
    // 0.1 s ends the level within the stage's delay of 0.2 s; 0.3 s ends it after the stage has
    // shown, but before the controls return at 0.4 s. The further second outlasts both timers, so
    // one that survived the level would show the stage or unlock the input.
    for (const double playedSeconds : {0.1, 0.3}) {
        SCOPED_TRACE(playedSeconds);
        StartLevel(0);
        _tutorial->InitTutorial();
        Run(playedSeconds);
        GameManager::Instance->CurLevel()->Close();
        Run(1);
        EXPECT_EQ(ShownStages(), "");
        EXPECT_TRUE(IsInputLocked());
    }
}

TEST_F(TutorialTest, OnlyTheHandGoesToAnObjectOfTheScene)
{
    StartTutorial("{stageDelay: 0.1, snapHandTarget: ../Fruit}");
    // Placed before the delay of 0.1 s is over, so the stage finds the fruit there. Fruit has no
    // rect and lies in the world: its origin is seen at the middle of the screen, 10 deep, and the
    // hand goes to that point while the hole stays where it was.
    At<Transform>("Canvas/Tutorial/Fruit").SetPosition({0, 0, 0});
    Run(0.2);
    EXPECT_TRUE(IsNear(Hand(), {540, 960, 10}, 0.01f));
    EXPECT_TRUE(IsNear(Hole(), {0, 0, 0}));
}

TEST_F(TutorialTest, ABoosterStageOpensItsButtonAndForwardsATapToIt)
{
    StartTutorial("{booster: true, boosterType: Booster_2, customTapZoneEnabled: true, tapZoneTargetIndex: 1}");
    EXPECT_EQ(At<UIGroup>("Canvas/Bar/B2/Lock").Alpha(), 0);
    EXPECT_TRUE(IsNear(Hand(), {350, 180, 0}));
    EXPECT_TRUE(IsNear(Hole(), {350, 180, 0}));

    // Selecting the booster ends the first stage and using it ends the second, so the tap alone
    // must not get further than Second.
    Tap({400, 100});
    EXPECT_EQ(Bar().SelectedBooster, BoosterType::Booster_2);
    EXPECT_EQ(ShownStages(), "Second");
    Bar().BoosterUsedEvent.Raise();
    EXPECT_EQ(ShownStages(), "Third");
}

TEST_F(TutorialTest, TheHandKeepsItsPlaceOnTheButtonOnASmallerScreen)
{
    // Set before the tutorial starts, since the hand is placed during the start. The expected
    // place is half of that in the test above: 350 / 2 = 175 and 180 / 2 = 90.
    World::Get<Screen>().Size = {540, 960};
    StartTutorial("{booster: true, boosterType: Booster_2}");
    EXPECT_TRUE(IsNear(Hand(), {175, 90, 0}));
}

TEST_F(TutorialTest, RestartingNeitherSkipsStagesNorPilesUpUses)
{
    StartTutorial("{booster: true, boosterType: Booster_2}");
    EXPECT_EQ(Saved().Booster2Uses(), 1);
    _tutorial->InitTutorial();
    _tutorial->InitTutorial();
    // Three starts in all leave two uses, so a restart does not add one each time.
    EXPECT_EQ(Saved().Booster2Uses(), 2);

    // One selection has to move on by one stage. Listeners left over from the earlier starts would
    // carry it past Second.
    Bar().SelectBooster2();
    EXPECT_EQ(ShownStages(), "Second");
}

TEST_F(TutorialTest, TheCutOutInvertsTheStencilTestOfACopy)
{
    StartTutorial("{}");
    const auto& overlay = InFirstStage("Shade/Hole").Get<CutoutMaskUI>();
    EXPECT_EQ(overlay.RenderMaterial()->GetInt("_StencilComp"), 6);
    // The shade must not show the changed value, or the cut-out has written to a material that
    // others draw with.
    EXPECT_NE(InFirstStage("Shade").Get<Image>().RenderMaterial()->GetInt("_StencilComp"), 6);
}

} // namespace
} // namespace Tests
