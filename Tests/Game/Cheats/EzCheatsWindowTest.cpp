/*
 * Tests the finished cheat window inside a whole game: every row and scene button is pressed as a
 * user would and its effect is read from the game's state. The fixture boots a scene with the
 * window, its buttons and the helpers that it controls, then opens the panel. Most tests check
 * single commands, while the last one crosses each command with each state of the game and demands
 * that play can go on afterwards.
 */
#include "Tests/Game/UI/ScreensTest.h"

#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Gameplay/GameTimer.h"
#include "Game/Scripts/Gameplay/MovesTracker.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIGroup.h"

#include <algorithm>

namespace Tests {
namespace {

using namespace Engine;
using namespace Game::Scripts;
using Cheats::EzCheats;

// Win and Lose call EzCheats through onClick in the scene itself. The other five buttons have no
// handler here and are only named to EzCheatsWindow. Two audio sources are needed so that a change
// of song can be told from which one plays.
constexpr const char* WINDOW = R"({Cheats: {
  components: {
    AudioSource#a: {clip: Sounds/Music/OpeningTime}, AudioSource#b: {clip: Sounds/Music/PeachPicnic},
    MusicPlayer: {audioSources: [".:AudioSource#a", ".:AudioSource#b"]},
    EzCheatsWindow: {ezCheats: ., cheatHandCursor: Hand, cheatHandCursorV2: Hand2, fpsUi: Fps,
      winButton: Panel/Win, loseButton: Panel/Lose, previousLevelButton: Panel/Previous, nextLevelButton: Panel/Next,
      addTimeButton: Panel/Time, addMovesButton: Panel/Moves, emulateMoveButton: Panel/Move}},
  children: {
    Hand: {rect: {}, components: {CheatHandCursor: {cursor: .}}},
    Hand2: {rect: {}, components: {UIGroup: {}, CheatHandCursorV2: {cursor: .}}},
    Fps: {rect: {}, components: {Label: {}, UIFps: {text: .}}},
    Panel: {children: {
      Win: {extends: Test/Button, rect: {position: [480, 300]},
            components: {Button: {onClick: ["../..:EzCheats.Win"]}}},
      Lose: {extends: Test/Button, rect: {position: [480, 200]},
            components: {Button: {onClick: ["../..:EzCheats.Lose"]}}},
      Previous: {extends: Test/Button, rect: {position: [480, 100]}},
      Next: {extends: Test/Button, rect: {position: [480, 0]}},
      Time: {extends: Test/Button, rect: {position: [480, -100]}},
      Moves: {extends: Test/Button, rect: {position: [480, -200]}},
      Move: {extends: Test/Button, rect: {position: [480, -300]}}}}}}})";

class EzCheatsWindowTest : public ScreensTest {
protected:
    EzCheatsWindowTest() { OpenPanel(); }

    void OpenPanel()
    {
        Boot(WINDOW);
        Press(At("Cheats/Open"));
    }

    // Finds a row by its exact caption and presses the first match. A failed ASSERT leaves only
    // this helper, so the calling test runs on after an unknown caption.
    void PressRow(std::string_view caption)
    {
        const auto labels = At("Cheats/Panel").FindAllInTree<Label>();
        const auto label = std::ranges::find(labels, caption, &Label::Text);
        ASSERT_NE(label, labels.end()) << caption;
        Press((*label)->Owner());
    }

    // Both rows are switches and the two groups start hidden, so a second call in the same world
    // would hide them again.
    void ShowSceneButtons()
    {
        PressRow("Switch Prev/Next Level Buttons");
        PressRow("Switch Lose Condition Mutators");
    }

    void PressSceneButton(const std::string& name)
    {
        Press(At("Cheats/Panel/" + name));
        Run(0.7);
    }

    Dropdown& DropdownAt(int index) const { return *At("Cheats/Panel").FindAllInTree<Dropdown>().at(index); }
    // Returns an int so that several buttons can be added up: 2 means that both Previous and Next
    // are visible.
    int IsActive(const std::string& path) const { return At("Cheats/" + path).IsActive(); }
    static std::string LevelName() { return CurLevel().Owner().Name(); }
};

TEST_F(EzCheatsWindowTest, EachRowChangesWhatItNames)
{
    const auto coins = [&] { return std::stoi(TextAt("Coins")); };
    // The second hand shows only during a press, so the alpha is read with the finger down. The
    // release and the step after it let the next reading start with a fresh press. The cast drops
    // fractions, so only a fully shown hand counts as 1.
    const auto handAlpha = [&] {
        World::Get<InputFeed>().FingerDown(0, {5, 5});
        Run(0.3);
        const float alpha = At("Cheats/Hand2").Get<UIGroup>().Alpha();
        World::Get<InputFeed>().FingerUp(0);
        Step();
        return static_cast<int>(alpha);
    };
    const bool firstSongPlays = At("Cheats").Get<AudioSource>().IsPlaying();
    // The rows run in this order in one world and build on each other. The coins go 0, 50, 0, 250,
    // 1250, 1150 and back to 0 with Reset Saves; the first -100$ takes 50 to 0 and not below.
    const struct {
        const char* Caption;
        std::function<int()> Read;
        int Before;
        int After;
    } rows[] = {
        {"Switch Prev/Next Level Buttons", [&] { return IsActive("Panel/Previous") + IsActive("Panel/Next"); }, 0, 2},
        {"Switch Lose Condition Mutators",
         [&] { return IsActive("Panel/Time") + IsActive("Panel/Moves") + IsActive("Panel/Move"); }, 0, 3},
        {"+50$", coins, 0, 50},
        {"-100$", coins, 50, 0},
        {"+250$", coins, 0, 250},
        {"+1000$", coins, 250, 1250},
        {"-100$", coins, 1250, 1150},
        {"B1 + 1", [] { return Saved().Booster1Uses(); }, 0, 1},
        {"B2 + 1", [] { return Saved().Booster2Uses(); }, 0, 1},
        {"B3 + 1", [] { return Saved().Booster3Uses(); }, 0, 1},
        {"Unlimited Moves", [] { return EzCheats::Instance->UnlimitedMoves(); }, 0, 1},
        {"Reset Saves", coins, 1150, 0},
        {"Switch Cheat Hand", [&] { return IsActive("Hand"); }, 0, 1},
        {"Switch Cheat Hand V2", handAlpha, 0, 1},
        {"Switch UI Visibility", [&] { return At("Menu").Get<UIGroup>().Alpha() > 0; }, 1, 0},
        {"Switch Level Transition", [] { return EzCheats::Instance->SmoothLevelTransition(); }, 1, 0},
        {"Switch Win/Lose Buttons", [&] { return IsActive("Panel/Win") + IsActive("Panel/Lose"); }, 2, 0},
        {"FPS", [&] { return IsActive("Fps"); }, 0, 1},
        {"Next song", [&] { return At("Cheats").Get<AudioSource>().IsPlaying() == firstSongPlays; }, 1, 0},
    };
    for (const auto& [caption, read, before, after] : rows) {
        EXPECT_EQ(read(), before) << caption;
        PressRow(caption);
        Step(3);
        EXPECT_EQ(read(), after) << caption;
    }
    EXPECT_EQ(At("Cheats/Panel/Tabs").FindAllInTree<HorizontalLayout>().size(), 15U);
}

TEST_F(EzCheatsWindowTest, TheLevelListLaunchesLevelsAndFollowsTheRunningOne)
{
    Dropdown& levels = DropdownAt(0);
    EXPECT_EQ(levels.Options(), (std::vector<std::string>{"Tutor", "Plain", "Timed", "Boss", "Odd"}));
    EXPECT_EQ(levels.Value(), 0);
    levels.SetValue(3);
    PressRow("Launch");
    EXPECT_EQ(LevelName(), "Boss");

    Play(2);
    // Opening the panel again brings the list up to date: it moves from the chosen index 3 to that
    // of the level now running.
    Press(At("Cheats/Open"));
    EXPECT_EQ(levels.Value(), 2);
}

TEST_F(EzCheatsWindowTest, PlaysTheChosenPulse)
{
    DropdownAt(1).SetValue(6);
    PressRow("Play Haptic");
    ASSERT_FALSE(_motor.Vibrations.empty());
    EXPECT_EQ(_motor.Vibrations.front(), Haptics::PatternOf(HapticPulse::HeavyImpact).front());
}

TEST_F(EzCheatsWindowTest, TheSceneButtonsDriveTheFlowAndTheCounters)
{
    ShowSceneButtons();
    PressSceneButton("Next");
    EXPECT_EQ(LevelName(), "Timed");
    PressSceneButton("Time");
    EXPECT_GT(Gameplay::GameTimer::Instance->SecondsLeft(), 100);

    PressSceneButton("Previous");
    PressSceneButton("Moves");
    PressSceneButton("Move");
    // The level starts with 5 moves, the Moves button adds 5 and the emulated move takes 1, which
    // leaves 9. Restart must bring back the plain 5.
    EXPECT_EQ(Gameplay::MovesTracker::Instance->MovesLeft(), 5 + 5 - 1);
    PressRow("Restart");
    Run(0.5);
    EXPECT_EQ(Gameplay::MovesTracker::Instance->MovesLeft(), 5);

    PressSceneButton("Win");
    EXPECT_EQ(State(), UIState::Finish);
}

TEST_F(EzCheatsWindowTest, EveryCommandOfTheFlowLeavesAPlayableGameInEveryState)
{
    // Says how to get from a running level into each state. The null entry never starts a level,
    // while the empty function starts one and leaves it running.
    const std::pair<const char*, std::function<void()>> situations[] = {
        {"menu", nullptr},
        {"play", [] {}},
        {"cover", [] { Flow().Restart(); }},
        {"ending", [] { EzCheats::Instance->Win(); }},
        {"win", [] { Flow().Win(); }},
        {"lose", [] { Flow().Lose(); }},
    };
    for (const auto& [situation, enterFromPlay] : situations) {
        for (const std::string command :
             {"Restart", "Launch", "Reset Saves", "Win", "Lose", "Previous", "Next", "Time", "Moves", "Move"}) {
            SCOPED_TRACE(command + " during " + situation);
            // Each of the 60 combinations gets its own world, so no command inherits state from
            // the one before. The scene buttons start hidden there and have to be shown again.
            NewWorld();
            OpenPanel();
            ShowSceneButtons();
            if (enterFromPlay) {
                Play(1);
                enterFromPlay();
            }
            // Win, Lose, Previous, Next, Time, Moves and Move are buttons in the scene; Restart,
            // Launch and Reset Saves exist only as rows and are found by caption.
            if (const SceneObject* button = At("Cheats/Panel").FindChild(command))
                Press(*button);
            else
                PressRow(command);

            Run(1);
            Press(At("Cheats/Panel/Close"));
            // The order matters: collecting a win can lead to the start screen, which the next
            // check then answers. No branch handles a lost game, so that one has to come back
            // without a press.
            if (State() == UIState::Finish)
                Press(At("Win/Collect"));
            if (State() == UIState::Start)
                UIManager::Instance->OnStartGameClick();
            Run(2.5);
            // Stops the whole test at the first combination that does not return to play; the
            // trace above names the command and the situation.
            ASSERT_EQ(State(), UIState::ActionPhase);
            EXPECT_FALSE(CurLevel().HasEnded());
        }
    }
}

} // namespace
} // namespace Tests
