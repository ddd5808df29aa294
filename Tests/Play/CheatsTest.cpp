/*
 * Tests the cheat panel in the real game by pressing its controls the way a finger would. A press
 * first asks for a point where the control can be reached, so a covered or hidden control fails
 * the test. One group of tests checks the panel's layout, what its controls change, its two lists
 * and the aids for recording. The other takes the game to a chosen moment, such as a win or a
 * booster in use, presses the controls there, and has an automatic player close the panel and go
 * on playing.
 */
#include "Tests/Play/PlayTest.h"
#include "Tests/Support/RecordingMotor.h"

#include "Tools/Playtest/Players/CheatPanel.h"

#include "Game/Scripts/Boosters/UIBoosterButton.h"
#include "Game/Scripts/Cheats/CheatHandCursor.h"
#include "Game/Scripts/Cheats/CheatHandCursorV2.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Cheats/UIFps.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Creatives/VfxSpawner.h"
#include "Game/Scripts/Gameplay/MovesTracker.h"
#include "Game/Scripts/UI/Boosters/UIGameBoosters.h"
#include "Game/Scripts/UI/UITrophyRoad.h"

#include "Engine/Haptics/Haptics.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/UITransform.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIGroup.h"

namespace Tests {
namespace {

using namespace Engine;
using namespace Playtest;
using namespace Game::Scripts;
using Boosters::BoosterType;
using Cheats::EzCheats;

/// A level in which the shake and the hammer are unlocked.
constexpr int LEVEL = 5;

// Two opposite corners are enough only for an object that is not rotated. The result is in the
// same units as taps, which are aimed at its centre.
Rect OnScreen(const SceneObject& object)
{
    const auto& rectangle = object.Get<UITransform>();
    return {rectangle.ToWorld({rectangle.LocalRect().Min, 0}), rectangle.ToWorld({rectangle.LocalRect().Max, 0})};
}

// Strict comparisons: rectangles that merely share an edge, such as 0 to 10 and 10 to 20, do not
// overlap.
bool Overlap(Rect a, Rect b)
{
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

class CheatsTest : public PlayTest {
protected:
    /// In frames that take no time, so that the game is still in the same state when the press arrives.
    void Press(const SceneObject& target)
    {
        // Brings the scene up to date before a point is looked for. A failed assertion here leaves
        // only this helper, so a caller that must stop wraps the call in ASSERT_NO_FATAL_FAILURE.
        App().Step(0);
        const std::optional<Vec2> point = TouchPoint(target);
        ASSERT_TRUE(point) << "No finger reaches " << target.Name();
        World::Get<InputFeed>().FingerDown(0, *point);
        World::Get<InputFeed>().FingerUp(0);
        App().Step(0);
        App().Step(0);
    }

    void Press(std::string_view caption) { Press(CheatPanel::Captioned(caption).Owner()); }

    // The two switches are toggles and their buttons start hidden, so call this once in a session:
    // a second call would hide the buttons again.
    void OpenWithAllButtons()
    {
        Press(CheatPanel::OpenButton());
        Press("Switch Prev/Next Level Buttons");
        Press("Switch Lose Condition Mutators");
    }

    /// Opens the list that shows one option, and taps another that is near it.
    void Choose(std::string_view shown, std::string_view wanted)
    {
        // The closed list is found by the option it shows. The row is tapped where it lies,
        // without scrolling, so the wanted option has to be in view once the list is open.
        Press(shown);
        App().Tap(OnScreen(*World::Current().FindObject(fmt::format("DropdownList/Panel/Rows/{}", wanted))).Center());
    }
};

TEST_F(CheatsTest, APlayerMeetsOnlyTheCornerButtonAndTheOpenPanelFitsTheScreen)
{
    // Three shapes of screen, 9:16, 9:20 and 3:4, as a layout that fits one may run over the edge
    // of another.
    for (const Vec2Int& size : {Vec2Int(360, 640), Vec2Int(360, 800), Vec2Int(480, 640)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        SessionOptions options = SessionOptions::AtLevel(LEVEL);
        options.ScreenSize = size;
        BootIntoLevel(options);

        for (const Control* control : CheatPanel::Controls())
            EXPECT_FALSE(control->Owner().IsActiveInHierarchy());
        for (const SceneObject* button : ReachableButtons()) {
            // Equality covers both cases: the corner button has to overlap itself, and the other
            // buttons within reach must keep clear of it.
            EXPECT_EQ(Overlap(OnScreen(*button), OnScreen(CheatPanel::OpenButton())),
                      button == &CheatPanel::OpenButton());
        }

        OpenWithAllButtons();
        const Rect screen{{0, 0}, size};
        for (const Control* control : CheatPanel::Controls()) {
            const Rect area = OnScreen(control->Owner());
            // Lying inside the screen is not enough; a control also needs a point that no other
            // object covers.
            EXPECT_TRUE(screen.Contains(area.Min) && screen.Contains(area.Max) && TouchPoint(control->Owner()))
                << control->Owner().FindInTree<Label>()->Text();
        }

        // No fruit falls through a tap on the board.
        const std::size_t fruit = CurrentMatch().FieldFruit().size();
        // The tap lands a little above the centre of Launch. The division is one of integers: 640
        // / 25 gives 25 pixels and 800 / 25 gives 32.
        App().Tap(OnScreen(CheatPanel::Captioned("Launch").Owner()).Center() + Vec2(0, size.y / 25));
        App().Run(1);
        EXPECT_EQ(CurrentMatch().FieldFruit().size(), fruit);
    }
}

TEST_F(CheatsTest, EachControlChangesWhatItNames)
{
    // These are functions rather than values because a row is read before its press and again
    // after it.
    const auto coins = [] { return Saved().Coins(); };
    const auto level = [] { return Saved().LevelIndex(); };
    const auto moves = [] { return Gameplay::MovesTracker::Instance->MovesLeft(); };
    const auto isShown = [](std::string_view caption) {
        return [caption] { return CheatPanel::Captioned(caption).IsRunning(); };
    };
    // The rows run in one game and build on each other, so their order counts. The first two bring
    // out the buttons that later rows press, and the Win/Lose buttons are hidden only after both
    // were used. The level goes from 5 to 6 and back with Next and Prev, to 6 with Win, to 7 and
    // back with the index buttons, so Reset Saves takes off LEVEL + 1 = 6. The second +50$ gives
    // Wipe Prefs something to take. A yes or no is read as 1 or 0, so -1 means switched off.
    const struct {
        std::string_view Caption;
        std::function<int()> Read;
        int Change;
    } rows[] = {
        {"Switch Prev/Next Level Buttons", isShown("Next"), 1},
        {"Switch Lose Condition Mutators", isShown("+Time"), 1},
        {"+1000$", coins, 1000},
        {"+250$", coins, 250},
        {"+50$", coins, 50},
        {"-100$", coins, -100},
        {"B1 + 1", [] { return Saved().Booster1Uses(); }, 1},
        {"B2 + 1", [] { return Saved().Booster2Uses(); }, 1},
        {"B3 + 1", [] { return Saved().Booster3Uses(); }, 1},
        {"+Moves", moves, 5},
        {"Unlimited Moves", [] { return EzCheats::Instance->UnlimitedMoves(); }, 1},
        {"Switch Cheat Hand", [] { return Find<Cheats::CheatHandCursor>().IsRunning(); }, 1},
        {"Switch UI Visibility", [] { return Find<UITrophyRoad>().Owner().FindInParents<UIGroup>()->Alpha() > 0; }, -1},
        {"Switch Level Transition", [] { return EzCheats::Instance->SmoothLevelTransition(); }, -1},
        {"FPS", [] { return Find<Cheats::UIFps>().IsRunning(); }, 1},
        {"Next song", [&] { return App().CountLogged("Playback of current music is interrupted"); }, 1},
        {"Restart", [&] { return App().CountLogged("Level Activated!"); }, 1},
        {"Lose", [&] { return App().State() == UIState::Lose; }, 1},
        {"Next", level, 1},
        {"Prev", level, -1},
        {"Win", level, 1},
        {"Switch Win/Lose Buttons", isShown("Win"), -1},
        {"Index + 1", level, 1},
        {"Index - 1", level, -1},
        {"Reset Saves", level, -(LEVEL + 1)},
        {"+50$", coins, 50},
        {"Wipe Prefs", coins, -50},
    };

    BootIntoLevel(LEVEL);
    Press(CheatPanel::OpenButton());
    for (const auto& row : rows) {
        // Worked out before the press, from whatever the rows above have left.
        const int wanted = row.Read() + row.Change;
        Press(row.Caption);
        EXPECT_TRUE(App().RunUntil([&] { return row.Read() == wanted; }, 5)) << row.Caption << ": " << row.Read();
        // Some rows load a level, and its cover would keep the next press from its button. A game
        // stuck there ends the test, as the later rows need it.
        ASSERT_TRUE(App().RunUntil([&] { return App().State() != UIState::LoadingScreen; }));
    }
}

TEST_F(CheatsTest, TheListsChooseALevelAndAPulse)
{
    BootIntoLevel(LEVEL);
    Press(CheatPanel::OpenButton());
    const LevelsContainer& levels = GameManager::Instance->GetLevelsContainer();
    // The list of levels leaves out the tutorials, so their number is taken off the overall index:
    // with one tutorial, index 6 would be entry 5.
    const std::string next = levels.Levels().at(LEVEL + 1 - levels.Tutorials().size()).Name();
    // The list shows the level in play, so that level's name serves to find and open it.
    Choose(CurrentMatch().GetLevel().Owner().Name(), next);
    Press("Launch");
    EXPECT_EQ(CurrentMatch().GetLevel().Owner().Name(), next);

    Choose("Selection", "HeavyImpact");
    // Created after the choice is made, so its record covers only the press on Play Haptic. The
    // last vibration is the one compared, whatever came before it.
    RecordingMotor motor;
    Press("Play Haptic");
    ASSERT_FALSE(motor.Vibrations.empty());
    EXPECT_EQ(motor.Vibrations.back(), Haptics::PatternOf(HapticPulse::HeavyImpact).front());
}

TEST_F(CheatsTest, TheAidsForRecordingAreInTheScene)
{
    BootIntoLevel(LEVEL);
    InputFeed& input = World::Get<InputFeed>();
    // Presses the key without letting it go and gives the camera 3 s to get to its place.
    const auto cameraAfter = [&](Key key) {
        input.KeyDown(key);
        App().Run(3);
        return Camera::Main()->GetTransform().Position();
    };
    input.KeyDown(Key::V);
    App().Step();
    EXPECT_EQ(Find<Creatives::VfxSpawner>().GetTransform().Children().size(), 1u);

    // No key gives the position to measure from. The order of the two checks matters: D takes the
    // camera more than 3 away, and S then has to bring it back.
    const Vec3 home = cameraAfter(Key::None);
    EXPECT_GT(glm::distance(cameraAfter(Key::D), home), 3);
    EXPECT_LT(glm::distance(cameraAfter(Key::S), home), 0.5f);

    Press(CheatPanel::OpenButton());
    Press("Switch Cheat Hand V2");
    // The hand is visible only while the finger is down. Half a second is time enough for it to
    // fade in and reach the finger, and later to fade out.
    input.FingerDown(0, {20, 900});
    App().Run(0.5);
    const SceneObject& hand = Find<Cheats::CheatHandCursorV2>().Owner();
    EXPECT_NEAR(hand.Get<UIGroup>().Alpha(), 1, 0.01f);
    EXPECT_LT(glm::distance(hand.GetTransform().Position(), Vec3(20, 900, 0)), 1);
    input.FingerUp(0);
    App().Run(0.5);
    EXPECT_NEAR(hand.Get<UIGroup>().Alpha(), 0, 0.01f);
}

// The names of these values become part of the test names, through PrintTo and
// PrintToStringParamName, so they have to stay valid and distinct there.
enum class Moment { Menu, Cover, Play, Win, Lose, AimingBooster, Hammering, Shaking };

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Moment.
void PrintTo(Moment moment, std::ostream* out)
{
    *out << NameOf(moment);
}

class CheatsAtAnyMomentTest : public CheatsTest, public testing::WithParamInterface<Moment> {
protected:
    /// Restarts a level that is in play, takes it to the moment, and has the panel open by then.
    void OpenAtMoment()
    {
        // Set afresh because the controls pressed before may have changed the coins or wiped them.
        Saved().SetCoins(1000);
        GameManager::Instance->StartByIndex(LEVEL);
        App().Step();
        switch (GetParam()) {
        case Moment::Menu:
            GameManager::Instance->UserTriggeredTransitionToNextLevel();
            ASSERT_TRUE(App().WaitFor(UIState::Start));
            // The menu state alone is not enough: the corner button may still be out of reach when
            // it begins.
            ASSERT_TRUE(App().RunUntil([] { return TouchPoint(CheatPanel::OpenButton()).has_value(); }));
            break;
        case Moment::Cover:
            Press(CheatPanel::OpenButton()); // The cover hides the corner button.
            GameManager::Instance->Restart();
            break;
        case Moment::Play:
            break;
        case Moment::Win:
            GameManager::Instance->Win();
            break;
        case Moment::Lose:
            GameManager::Instance->Lose();
            break;
        case Moment::AimingBooster:
            PressBooster(BoosterType::Booster_2);
            break;
        case Moment::Hammering:
            // Goes one step further than AimingBooster: the booster gets its target, the first
            // fruit on the field.
            PressBooster(BoosterType::Booster_2);
            Press(CurrentMatch().FieldFruit().at(0)->Owner());
            break;
        case Moment::Shaking:
            PressBooster(BoosterType::Booster_1);
            break;
        }
        // Short enough to stop in the middle of what was just started, which is where a press
        // could do harm. The panel is then opened, unless the Cover case has done so already.
        App().Run(0.1);
        if (!CheatPanel::IsOpen())
            Press(CheatPanel::OpenButton());
    }

    void PressBooster(BoosterType type)
    {
        // A fruit is dropped first, so that the booster does not meet an empty field and Hammering
        // has a fruit to hit.
        ASSERT_TRUE(DropsFruit());
        Press(UI::Boosters::UIGameBoosters::Instance->ButtonForType(type).Owner());
    }

    /// Whether a fruit leaves the hand for the crate.
    bool DropsFruit()
    {
        // Between levels there is no match, and this counts as holding no fruit.
        const auto heldFruit = [] { return Match::Current() ? Match::Current()->HeldFruit() : nullptr; };
        if (!App().RunUntil(heldFruit, 5))
            return false;
        // A Ref turns false if the fruit is destroyed while the player acts, where a bare pointer
        // would dangle. Waiting up to 8 s, the player has succeeded once this very fruit becomes
        // interactable.
        const Ref held(heldFruit());
        return Careful().PlayUntil([&] { return held && held->IsInteractable(); }, 8);
    }

    // The proof that the game goes on: the player finds its way into a level from wherever the
    // control left the game, and a fruit drops. The last check catches a UI that was left locked
    // although the board still works.
    void ExpectToPlayOn()
    {
        Press(CheatPanel::CloseButton());
        ASSERT_TRUE(Careful().EnterLevel() && DropsFruit());
        EXPECT_TRUE(Find<UIManager>().Owner().Get<UIGroup>().IsInteractable());
    }
};

TEST_P(CheatsAtAnyMomentTest, EveryControlLeavesAGameThatCanBePlayedOn)
{
    // Each of these takes the game elsewhere, so each needs the moment afresh. All the rest can share one.
    const std::set<std::string_view> leaving{"Restart", "Launch", "Reset Saves", "Prev",
                                             "Next",    "Win",    "Lose",        "Wipe Prefs"};
    BootIntoLevel(LEVEL);
    // Done once for the whole test. The rows stay switched on while the panel is closed, so
    // OpenAtMoment has only to press the corner button to reach Prev, Next and the others.
    OpenWithAllButtons();
    ExpectToPlayOn();

    for (const std::string_view caption : leaving) {
        SCOPED_TRACE(caption);
        // The assertions sit in nested helpers and would end only those. This wrapper ends the
        // test as well, so no control is pressed at the wrong moment.
        ASSERT_NO_FATAL_FAILURE(OpenAtMoment());
        Press(caption);
        ASSERT_NO_FATAL_FAILURE(ExpectToPlayOn());
    }

    ASSERT_NO_FATAL_FAILURE(OpenAtMoment());
    std::vector<Control*> fromTheBottom = CheatPanel::Controls(); // Before the rows that hide the lowest buttons.
    std::ranges::reverse(fromTheBottom);
    for (const Control* control : fromTheBottom) {
        // Dropdowns are passed over first, because their label shows the chosen option and not a
        // caption, and a tap would open a list. The remaining controls are pressed one after
        // another in the same moment, so their effects add up before the game is played on.
        if (!control->Owner().Find<Dropdown>() && !leaving.contains(control->Owner().FindInTree<Label>()->Text()))
            Press(control->Owner());
    }
    ExpectToPlayOn();
}

// Gives each moment a test of its own, with the moment's name at the end, so a failure tells where
// in the game it happened.
INSTANTIATE_TEST_SUITE_P(Moments, CheatsAtAnyMomentTest,
                         testing::Values(Moment::Menu, Moment::Cover, Moment::Play, Moment::Win, Moment::Lose,
                                         Moment::AimingBooster, Moment::Hammering, Moment::Shaking),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Tests
