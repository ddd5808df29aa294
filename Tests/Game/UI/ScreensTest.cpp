/*
 * Builds a small but complete game out of YAML texts for the screen tests. The constructor
 * registers the texts as files, Boot spawns the game from them and keeps its canvas, and Play
 * starts a level in it. The lookups, SpawnOnCanvas and Press then work on that canvas, so Boot has
 * to run before them. A test changes the game either by adding a file under the same path before
 * Boot, or by handing Boot overrides for children of the canvas.
 */
#include "Tests/Game/UI/ScreensTest.h"

#include "Engine/Preferences/Preferences.h"
#include "Engine/UI/Label.h"

namespace Tests {

using namespace Engine;

namespace {

// The durations are short to keep tests quick, and tests choose their waits by them: the button
// delay of 0.5 is why they wait 0.6 before collecting. Changing a value here can break such a
// wait.
constexpr const char* JUICE = R"(
type: JuiceSettings
winScreen:
  screenDelay: 0.2
  continueButtonDelay: 0.5
  coinsCountBounceOnIncrement: {duration: 0.2, punch: 0.2}
  coinsCounterToFinalPositionDuration: 0.1
  coinsConfiguration:
    spawnDelay: 0.1
    xPositionRange: {from: -100, to: 100}
    yPositionRange: {from: -100, to: 100}
    moveToInitDuration: {from: 0.2, to: 0.3}
    moveToEndDuration: {from: 0.4, to: 0.9}
    bounceOnReachEnd: {duration: 0.1, punch: 0.3}
  movesLeftToWinScreenDuration: 0.2
  movesLeftAppearDuration: [[0, 0.1], [1, 0.1]]
  movesLeftToCoinsCounterDuration: [[0, 0.1], [1, 0.1]]
  movesLeftTitleHideDuration: 0.1
loseScreen: {screenDelay: 0.2, loseConditionCounterBounce: {duration: 0.3, punch: 0.2}}
goals:
  sliderUpdateDuration: 0.1
  completeMarkFadeIn: {duration: 0.2, targetAlpha: 1}
  type2Sprite: Sprites/Fruit/Strawberry
misc:
  movesBoostedBounce: {duration: 0.3, punch: 0.2}
)";

// Shared by the win and lose screens. The event at 0.2 s tells a screen that its hide animation is
// over, and without it the screen would not learn that it may switch off.
constexpr const char* END_SCREEN_STATES = R"(
type: AnimatorController
triggers: [Show, Hide]
layers:
  - states: [{name: Show}, {name: Hide, clip: {events: [{time: 0.2, call: OnEndHideAnim}]}}]
    transitions: [{from: Show, to: Hide, trigger: Hide}]
)";

// Paths inside a component start at the object that holds it: a dot is the object itself, and
// ../Flight its sibling. The names of the children are also the paths that tests pass to At, so
// renaming one breaks them. Flight stays empty here because tests count its children as flying
// coins. The level title gets three different back colours, so a test can tell the level types
// apart.
constexpr const char* CANVAS = R"(
rect: {}
components: {Canvas: {}, UIGroup: {}}
children:
  Menu: {rect: {}, components: {UIElement: {}, UIGroup: {}}}
  Coins:
    rect: {position: [400, 800]}
    components: {Label: {}, UICoins: {textCoinsCnt: .}}
  Title:
    rect: {}
    components:
      Image: {}
      Label: {}
      LocalizeWithFormatting: {}
      UILevelTitle:
        {titleText: ., back: ., textFormat: "No. {0}", backColor: "#ff0000", bonusBackColor: "#00ff00",
         bossBackColor: "#0000ff"}
  Moves: {extends: Test/Moves}
  Timer: {extends: Test/Timer}
  Win:
    rect: {}
    components:
      Animator: {controller: Test/EndScreen}
      UIWinScreen:
        {animator: ., btnCollect: Collect, btnCollectText: Reward, coinsIcon: Reward, levelsCounterText: Levels,
         canvas: ../Flight, coinTemplate: Test/Text, coinNeedPos: ../Coins,
         incrementCoinsCounterSoundProfile: Sounds/Profiles/Coins}
    children:
      Reward: {rect: {}, components: {Label: {}}}
      Levels: {rect: {}, components: {Label: {}, LocalizeWithFormatting: {term: "{0} done"}}}
      Collect:
        extends: Test/Button
        components: {Animator: {controller: {layers: [{states: [{name: Hide}, {name: Show}]}]}}}
  Flight: {rect: {}}
  Lose:
    rect: {}
    components:
      Animator: {controller: Test/EndScreen}
      UILoseScreen: {animator: ., btnRetry: Retry, textMoves: Reason, finalText: Reason}
    children:
      Retry: {extends: Test/Button}
      Reason: {rect: {}, components: {Label: {}, LocalizeTextComponent: {}}}
  Boosters:
    extends: Test/IdleBar
    components: {UIGameBoosters: {boosterButtons: [B1, B2, B3]}}
    children:
      B1: {active: false, components: {ClipPlayer: {clip: {}}, UIBoosterButton: {boosterType: Booster_1}}}
      B2: {active: false, components: {ClipPlayer: {clip: {}}, UIBoosterButton: {boosterType: Booster_2}}}
      B3: {active: false, components: {ClipPlayer: {clip: {}}, UIBoosterButton: {boosterType: Booster_3}}}
  Cheats:
    rect: fill
    components:
      EzCheats:
        {openButton: Open, closeButton: Panel/Close, ui: [Panel], tabContainerPrefab: Test/Page,
         tabSelectButtonPrefab: Test/Selector, tabsContainer: Panel/Tabs, staticTabContainer: Panel/Static,
         tabSelectorContainer: Panel/Selectors,
         prefabs: {yLayout: Test/Column, xLayout: Test/Row, button: Test/Button, label: Test/Text,
                   inputField: Test/Field, toggle: Test/Toggle, slider: Test/Slider, dropdown: Test/Dropdown}}
    children:
      Open: {extends: Test/Button, rect: {position: [-480, 900]}}
      Panel:
        rect: fill
        children:
          Close: {extends: Test/Button, rect: {position: [480, 900]}}
          Selectors: {extends: Test/Row, rect: {position: [0, 900]}}
          Static: {rect: {position: [0, -900]}}
          Tabs: {rect: {}}
)";

// The state views decide which parts of the canvas are active in which state, so a test finds the
// moves counter on the win screen but not on the lose screen. The order of the levels matters too:
// index 1 is Plain and 2 is Timed, and tests rely on Timed following Plain.
constexpr const char* GAME = R"(
extends: Test/Managers
components:
  MovesTracker: {uiMovesTracker: Canvas/Moves}
  GameTimer: {uiMovesTracker: Canvas/Timer}
  LevelsContainer: {listTutors: [Test/Tutor], listLevels: [Test/Plain, Test/Timed, Test/Boss, Test/Odd]}
  UIManager:
    mainMenuCanvasGroup: Canvas/Menu
    rootGroups: [Canvas]
    stateViews:
      - {uIState: Start, activeElements: [Canvas/Menu, Canvas/Coins]}
      - {uIState: ActionPhase, activeElements: [Canvas/Coins, Canvas/Title, Canvas/Moves, Canvas/Timer]}
      - {uIState: Finish, activeElements: [Canvas/Win, Canvas/Coins, Canvas/Moves]}
      - {uIState: Lose, activeElements: [Canvas/Lose]}
      - {uIState: LoadingScreen}
children:
  Camera:
    components:
      Camera: {}
      CameraController: {camera: ., pivot: ., roadPosition: ../Road, winConfettiBlast: ../Confetti,
                         confettiVfx: ../Confetti}
  Canvas: {extends: Test/Canvas}
)";

// Entries may name others that stand further down, as Test/Game does with Test/Canvas, because all
// are added before anything is spawned. The levels differ from Plain just in name, type and lose
// condition. The controls share one size and an image that takes the pointer, so a tap at their
// position hits them.
constexpr std::pair<const char*, const char*> FILES[] = {
    {"Settings/Juice", JUICE},
    {"Settings/Game", "{type: GameSettings, transitionToMmOnComplete: false}"},
    {"Settings/Cheats", "{type: CheatsSettings, handAppearDuration: 0.2, handHideDuration: 0.2}"},
    {"Languages/en", "{type: TermTable, terms: {}}"},
    {"Test/Game", GAME},
    {"Test/Canvas", CANVAS},
    {"Test/Plain", "{extends: Test/Level, children: {Anchor: {position: [0, 0, -9]}}}"},
    {"Test/Tutor", "{extends: Test/Plain, name: Tutor}"},
    {"Test/Timed", "{extends: Test/Plain, name: Timed,"
                   " components: {Level: {levelType: Bonus, loseCondition: Time, timerSeconds: 75}}}"},
    {"Test/Boss", "{extends: Test/Plain, name: Boss, components: {Level: {levelType: Boss}}}"},
    {"Test/Odd", "{extends: Test/Plain, name: Odd, components: {Level: {levelType: None}}}"},
    {"Test/EndScreen", END_SCREEN_STATES},
    {"Test/Control", "{rect: {size: [100, 60]}, components: {Image: {takesPointer: true}, Label: {}}}"},
    {"Test/Button", "{extends: Test/Control, components: {Button: {}}}"},
    {"Test/Toggle", "{extends: Test/Control, components: {Toggle: {}}}"},
    {"Test/Slider", "{extends: Test/Control, components: {Slider: {max: 10}}}"},
    {"Test/Field", "{extends: Test/Control, components: {InputField: {label: .}}}"},
    {"Test/Dropdown", "{extends: Test/Control, components: {Dropdown: {caption: .}}}"},
    {"Test/Row", "{rect: {size: [600, 60]}, components: {HorizontalLayout: {spacing: 10}}}"},
    {"Test/Column", "{rect: {size: [600, 60]}, components: {VerticalLayout: {spacing: 10, fitContent: true}}}"},
    {"Test/Page", "{extends: Test/Column, components: {EzCheatsTab: {container: .}}}"},
    {"Test/Selector", "{extends: Test/Button, components: {EzCheatsTabSelectorButton:"
                      " {bg: ., text: ., button: ., activeColor: [1, 1, 1, 1], inactiveColor: [0, 0, 0, 1]}}}"},
};

} // namespace

// Runs before the body of a derived fixture or test, which can therefore replace one of these
// files by adding its own under the same path.
ScreensTest::ScreensTest()
{
    for (const auto& [path, yaml] : FILES)
        AddFile(path, yaml);
}

// The overrides are a YAML mapping from child names to changes, such as {Timer: {...}}, and are
// laid over the children of Test/Canvas. They are pasted into the text as they are, so broken YAML
// in them breaks the whole game.
void ScreensTest::Boot(const std::string& canvasOverrides)
{
    // Written before the spawn, so the game finds level 1 saved when it starts up.
    Preferences::Set("Level", 1);
    _canvas =
        Spawn("{extends: Test/Game, children: {Canvas: {children: " + canvasOverrides + "}}}").FindChild("Canvas");
    // Gives the game time to finish starting before a test touches it.
    Run(0.5);
}

// Also works while a level is running, which tests use to interrupt one. The two steps let the new
// level and its view take hold before the caller looks.
void ScreensTest::Play(int levelIndex)
{
    Flow().StartByIndex(levelIndex);
    Step(2);
}

// The path starts below the canvas, as in "Win/Collect". A test that expects an object to be gone
// asks FindChild for null instead.
SceneObject& ScreensTest::At(std::string_view path) const
{
    return *Ref(_canvas->FindChild(path));
}

// Refers to the label's own text, so read it again after each step rather than keeping it past the
// label's life.
const std::string& ScreensTest::TextAt(std::string_view path) const
{
    return At(path).Get<Label>().Text();
}

// The canvas becomes the parent, so rects are laid out in it, and an object given a name in its
// YAML can be found through At.
SceneObject& ScreensTest::SpawnOnCanvas(std::string yaml)
{
    return Spawn(std::move(yaml), &_canvas->GetTransform());
}

// A real tap at the object's place rather than a call to its handler, so whether the object reacts
// depends on its being active and able to take the pointer there.
void ScreensTest::Press(const SceneObject& object)
{
    Tap(Vec2(object.GetTransform().Position()));
}

} // namespace Tests
