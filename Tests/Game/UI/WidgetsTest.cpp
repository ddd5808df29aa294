/*
 * Checks the smaller widgets against a small game with real managers: level title, upgrade button,
 * goal panels, haptic, restart and skin buttons, flying text and progress bar. The fixture boots
 * into the menu, and the tests spawn the widget they need on the canvas. They then change the
 * saved data or play a level, drive the widget by taps, events or direct calls, and read its
 * labels, active flags and animator states.
 */
#include "Tests/Game/UI/ScreensTest.h"

#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/UI/Buttons/UIButtonHaptic.h"
#include "Game/Scripts/UI/Buttons/UIButtonSkin.h"
#include "Game/Scripts/UI/UIFlyText.h"
#include "Game/Scripts/UI/UIGoals.h"
#include "Game/Scripts/UI/UIGoals_OLD.h"
#include "Game/Scripts/UI/UIProgress.h"
#include "Game/Scripts/UI/UIUpgrade.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIGroup.h"

namespace Tests {
namespace {

using namespace Engine;
using namespace Game::Scripts::UI;

class WidgetsTest : public ScreensTest {
protected:
    WidgetsTest() { Boot(); }

    // Prices is a YAML list, and its length is the number of steps on sale. A tap on the button
    // reaches Upgrade through onClick. Spawning twice gives two objects of one name, so a test
    // that does so should use the returned reference and not a path.
    UIUpgrade& SpawnUpgrade(const std::string& prices)
    {
        return SpawnOnCanvas(R"(
extends: Test/Button
name: Upgrade
children: {Step: {extends: Test/Text}, Price: {extends: Test/Text}, Can: {}, Gray: {}, Max: {}}
components:
  Button: {onClick: [".:UIUpgrade.Upgrade"]}
  UIUpgrade: {button: ., textCurUpgrade: Step, textPrice: Price, objCanUpgrade: Can, btnGray: Gray, objMax: Max,
              listPrices: )" +
                             prices + "}")
            .Get<UIUpgrade>();
    }

    /// Plays a level that has these fields besides its usual ones.
    Level& PlayWith(const std::string& fields)
    {
        // Takes the place of the level at index 4, so it has to be written before that level is
        // played.
        AddFile("Test/Odd", "{extends: Test/Plain, components: {Level: " + fields + "}}");
        Play(4);
        return CurLevel();
    }
};

TEST_F(WidgetsTest, TheTitleNamesTheLevelByItsPlaceAndType)
{
    // Index 5 reads No. 6, as the number shown is the index plus one. Index 4 has no type and is
    // expected to look just like the boss level played before it.
    const struct {
        int Index;
        const char* Text;
        Color Back;
    } cases[] = {
        {0, "TUTORIAL", {1, 0, 0, 1}},   {2, "Bonus Level", {0, 1, 0, 1}}, {5, "No. 6", {1, 0, 0, 1}},
        {3, "Boss Level", {0, 0, 1, 1}}, {4, "Boss Level", {0, 0, 1, 1}},
    };
    for (const auto& [index, text, back] : cases) {
        Play(index);
        EXPECT_TRUE(At("Title").IsActive()) << index;
        EXPECT_EQ(TextAt("Title"), text);
        EXPECT_EQ(At("Title").Get<Image>().GetColor(), back) << index;
    }

    const SceneObject& indicator = SpawnOnCanvas(
        "{rect: {}, components: {Label: {}, LocalizeWithFormatting: {term: '#{0}'}, UILevelIndicator: {text: .}}}");
    indicator.Get<UIElement>().Show();
    // The last level played above has index 4, so its number is 5, set into the term's own format.
    EXPECT_EQ(indicator.Get<Label>().Text(), "#5");
}

using LevelTitleTest = ScreensTest;

// Uses the fixture that does not boot by itself, because the game here needs an empty list of
// levels from the start.
TEST_F(LevelTitleTest, KeepsItsTextWhenNoLevelFollowsTheTutorials)
{
    const SceneObject& game = Spawn("{extends: Test/Game, components: {LevelsContainer: {listLevels: []}}}");
    Run(0.5);
    // Index 1 lies past the tutorial while the list has nothing to offer, so the title has no new
    // level to name.
    Play(1);
    EXPECT_EQ(game.FindChild("Canvas/Title")->Get<Label>().Text(), "TUTORIAL");
}

TEST_F(WidgetsTest, UpgradesAreSoldStepByStepWhileTheCoinsLast)
{
    // Traced with 35 coins: the first tap costs 10 and leaves 25, the second costs 20 and leaves
    // 5, and the third would cost 30 and is refused. So the step stays at 2/3 with the price of 30
    // and the gray button.
    UIUpgrade& upgrade = SpawnUpgrade("[10, 20, 30]");
    Saved().SetCoins(35);
    upgrade.Show();
    EXPECT_EQ(TextAt("Upgrade/Step"), "0/3");
    for (int tap = 0; tap < 3; ++tap)
        Press(At("Upgrade"));
    EXPECT_EQ(TextAt("Upgrade/Step"), "2/3");
    EXPECT_EQ(TextAt("Upgrade/Price"), "30");
    EXPECT_EQ(TextAt("Coins"), "5");
    EXPECT_TRUE(At("Upgrade/Gray").IsActive());

    // Exactly the price of the last step, which has to be enough.
    Saved().SetCoins(30);
    upgrade.Upgrade();
    EXPECT_TRUE(At("Upgrade/Max").IsActive());
    EXPECT_FALSE(At("Upgrade").Get<Button>().IsInteractable());

    // The look follows the saved step and not what was sold here, so putting the step back takes
    // the sold-out mark away.
    Saved().SetUpgradeElement(0);
    upgrade.UpdateVisual();
    EXPECT_FALSE(At("Upgrade/Max").IsActive());
}

TEST_F(WidgetsTest, AnUpgradeLevelOutsideThePriceListIsHarmless)
{
    // A step below the list counts as the first: -3 costs 10 and leaves 90 of 100 coins. A step
    // past the end still quotes the last price, 20, but sells nothing. An empty list quotes 0 and
    // sells nothing either.
    const struct {
        const char* Prices;
        int Level;
        int Price;
        int CoinsLeft;
    } cases[] = {{"[10, 20]", -3, 10, 90}, {"[10, 20]", 7, 20, 100}, {"[]", 0, 0, 100}, {"[]", -1, 0, 100}};
    for (const auto& [prices, level, price, coinsLeft] : cases) {
        SCOPED_TRACE(level);
        Saved().SetCoins(100);
        Saved().SetUpgradeElement(level);
        UIUpgrade& upgrade = SpawnUpgrade(prices);
        upgrade.Show();
        EXPECT_EQ(upgrade.CalculateUpgradePrice(), price);
        upgrade.Upgrade();
        EXPECT_EQ(Saved().Coins(), coinsLeft);
        // The saved step may change only together with the coins. A refused purchase must leave
        // even an odd step such as 7 or -1 as it was.
        EXPECT_EQ(Saved().UpgradeElement() != level, coinsLeft != 100);
    }
}

TEST_F(WidgetsTest, EachGoalHasItsOwnEntryAndAMarkWhenComplete)
{
    // Three entries for two goals, so the spare one has to be hidden.
    SceneObject& panel = SpawnOnCanvas(R"(
extends: Test/Button
name: Goals
active: false
components: {UIGoals: {button: ., uiGoalEntries: [A, B, C], bounceConfiguration: {duration: 0.3, punch: 0.3}}}
children: {A: {extends: Test/Goal}, B: {extends: Test/Goal}, C: {extends: Test/Goal}}
)");
    auto& goals = panel.Get<UIGoals>();
    // Each goal counts the amount of its own type: the first needs 2 of Type2 and its 9 is there
    // to be ignored, while the second names no type and needs 4 by type1Amount.
    const Level& level = PlayWith("{goals: [{type: Type2, type1Amount: 9, type2Amount: 2}, {type1Amount: 4}]}");
    // Until the saved flag is set, Show leaves the panel off.
    Saved().SetReachedGoalsTutorial(false);
    goals.Show();
    EXPECT_FALSE(panel.IsActive());

    Saved().SetReachedGoalsTutorial(true);
    goals.Show();
    EXPECT_EQ(TextAt("Goals/A"), "0/2");
    EXPECT_EQ(At("Goals/A").Get<Image>().GetSprite()->Name(), "Strawberry");
    EXPECT_FALSE(At("Goals/C").IsActive());

    goals.UpdateProgress(level.Goals()[1], 1);
    // Two frames later the bounce of 0.3 s is still under way, so the second update meets a panel
    // that is already scaled. Once all is over the scale must be exactly 1 again, with nothing
    // left from the overlap.
    Step(2);
    goals.UpdateProgress(level.Goals()[0], 2);
    Run(0.5);
    EXPECT_EQ(TextAt("Goals/B"), "1/4");
    EXPECT_EQ(At("Goals/A").Get<UIGroup>().Alpha(), 1);
    EXPECT_EQ(At("Goals/B").Get<UIGroup>().Alpha(), 0);
    EXPECT_TRUE(IsNear(panel.GetTransform().LocalScale(), Vec3(1)));
    // A goal without an entry is an error and gets no default position.
    EXPECT_THROW(goals.GoalPosition({}), std::out_of_range);
}

TEST_F(WidgetsTest, TheOlderGoalsPanelFollowsTheScoreWhileShown)
{
    // The slider's maximum of 2 leaves room for a bar value above 1, which would otherwise be cut
    // off. The animator needs only the names of its states.
    SceneObject& panel = SpawnOnCanvas(R"(
extends: Test/Button
name: Goals
components:
  Slider: {max: 2}
  Animator:
    controller:
      layers: [{states: [{name: Reset}, {name: Bump_Progress}, {name: Bump_Progress_Invert}, {name: Flyin_Progress}]}]
  UIGoals_OLD:
    {button: ., startAnimDelay: 0.2, progressAnim: ., levelText: ., progressBar: ., goalsLeftText: Left}
children: {Left: {extends: Test/Text}}
)");
    auto& goals = panel.Get<UIGoals_OLD>();
    const auto& animator = panel.Get<Animator>();
    panel.SetActive(false);
    for (const bool reached : {false, true}) { // With no level yet.
        Saved().SetReachedGoalsTutorial(reached);
        goals.Show();
        EXPECT_EQ(panel.IsActive(), reached);
    }

    Play(2);
    goals.Show();
    // Shown twice on purpose: the single Hide at the end has to leave the level's event without
    // subscribers.
    goals.Show();
    // Just past startAnimDelay, 0.2 s, after which the fly-in state plays.
    Run(0.3);
    EXPECT_EQ(TextAt("Goals"), "Level 3");
    EXPECT_TRUE(animator.IsIn("Flyin_Progress"));

    // The text caps the score at the maximum, but the bar does not: 5 of 4 reads 4/4 while the bar
    // stands at 5 / 4 = 1.25. With a maximum of 0 the bar is full, at 1, instead of dividing by
    // zero. This is less than 1.25, so the second row plays the inverted bump and depends on the
    // first.
    const struct {
        int Score;
        int Max;
        const char* Text;
        float Bar;
        const char* Bump;
    } cases[] = {{5, 4, "4/4", 1.25f, "Bump_Progress"}, {3, 0, "0/0", 1, "Bump_Progress_Invert"}};
    for (const auto& [score, max, text, bar, bump] : cases) {
        CurLevel().GoalCompleteEvent.Raise(score, max);
        goals.UpdateBar();
        Run(0.2);
        EXPECT_EQ(TextAt("Goals/Left"), text);
        EXPECT_FLOAT_EQ(panel.Get<Slider>().Value(), bar);
        EXPECT_TRUE(animator.IsIn(bump)) << bump;
    }

    goals.Hide();
    EXPECT_FALSE(CurLevel().GoalCompleteEvent.HasSubscribers());
}

TEST_F(WidgetsTest, TheHapticButtonFlipsTheSwitchAndPulsesWhenItIsOn)
{
    SceneObject& button = SpawnOnCanvas("{components: {UIButtonHaptic: {hapticOnImage: On}}, children: {On: {}}}");
    Step();
    // The switch starts on, so the first click turns it off. That click still gives a pulse, and
    // the count grows by one at both clicks.
    for (const auto& [isOn, pulses] : {std::pair{false, 1U}, {true, 2U}}) {
        button.Get<UIButtonHaptic>().OnClickBtn();
        EXPECT_EQ(Saved().HapticEnabled(), isOn);
        EXPECT_EQ(button.FindChild("On")->IsActive(), isOn);
        EXPECT_EQ(_motor.Vibrations.size(), pulses);
    }
}

TEST_F(WidgetsTest, TheRestartButtonMakesTheLevelAnew)
{
    const SceneObject& button = SpawnOnCanvas(
        "{extends: Test/Button, components: {RestartButton: {}, Button: {onClick: ['.:RestartButton.RestartLevel']}}}");
    Play(2);
    // A Ref turns false once its object is gone, so this one proves that the old level was
    // destroyed and not just reset.
    const Ref<Level> first = CurLevel();
    Press(button);
    Run(0.3);
    EXPECT_FALSE(first);
    EXPECT_EQ(CurLevel().Owner().Name(), "Timed");
}

TEST_F(WidgetsTest, TheSkinButtonAndTheFlyingTextPlayTheirStates)
{
    // Both widgets work on the one animator, so its states include those of the flying text and of
    // the skin button.
    const SceneObject& widgets = SpawnOnCanvas(R"(
components: {UIFlyText: {animator: Text}}
children:
  Text:
    components:
      Animator: {controller: {layers: [{states: [{name: Idle}, {name: FlyText}, {name: SkinBtnShow}]}]}}
      UIButtonSkin: {}
)");
    const SceneObject& text = *widgets.FindChild("Text");
    // Show leaves the text switched off; it is Play that switches it on and starts its state.
    UIFlyText::Instance->Show();
    EXPECT_FALSE(text.IsActive());
    UIFlyText::Instance->Play();
    EXPECT_TRUE(text.IsActive());
    EXPECT_TRUE(text.Get<Animator>().IsIn("FlyText"));

    text.Get<UIButtonSkin>().OnBtnClick();
    EXPECT_TRUE(text.Get<Animator>().IsIn("SkinBtnShow"));
    EXPECT_EQ(_motor.Vibrations.size(), 1U);
}

TEST_F(WidgetsTest, ProgressGlidesUpAndDropsAtOnce)
{
    const auto& slider = SpawnOnCanvas("{extends: Test/Slider, components: {UIProgress: {slider: .}}}").Get<Slider>();
    UIProgress::Instance->UpdateProg(10);
    Step(2);
    // The value fits a step of 15 percent of the remaining way per frame: 1.5 after the first,
    // then 1.5 + 0.15 * 8.5 = 2.775.
    EXPECT_FLOAT_EQ(slider.Value(), 2.775f);
    Step(18);
    // Twenty such steps alone would reach only about 9.6, so the glide has to close the last gap
    // by itself.
    EXPECT_EQ(slider.Value(), 10);

    // A lower target is taken over whole in the next frame, without the glide.
    UIProgress::Instance->UpdateProg(1);
    Step();
    EXPECT_EQ(slider.Value(), 1);
}

} // namespace
} // namespace Tests
