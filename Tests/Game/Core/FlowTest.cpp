/*
 * Builds the small game in which the flow and level tests run. The constructor registers level,
 * HUD, scene and settings files as text; Open then saves a level index and loads the scene from
 * them, and Play goes on to start a chosen level. Tests that need other settings add a file under
 * the same path before they call Open or Play.
 */
#include "Tests/Game/Core/FlowTest.h"

#include "Engine/Preferences/Preferences.h"
#include "Engine/Scene/SceneLoad.h"

namespace Tests {

using namespace Engine;

static constexpr const char* HUD = R"(
rect: fill
components:
  UIManager:
    stateViews:
      - {uIState: Start}
      - {uIState: ActionPhase, activeElements: [Coins, Goals]}
      - {uIState: Lose}
      - {uIState: Finish}
      - {uIState: LoadingScreen}
  MovesTracker: {uiMovesTracker: Moves}
  GameTimer: {uiMovesTracker: Timer}
  Tutorial: {tutorialStages: [Hint]}
children:
  Coins: {rect: fill, components: {Label: {}, UICoins: {textCoinsCnt: .}}}
  Boosters: {extends: Test/IdleBar}
  Goals:
    rect: fill
    components: {Button: {}, UIGoals: {button: ., uiGoalEntries: [First, Second]}}
    children: {First: {extends: Test/Goal}, Second: {extends: Test/Goal}}
  Hint:
    rect: fill
    components:
      TutorialStage: {stageHand: ., cutOutMask: ., cutoutParent: ., hintParent: ., enableControlsDelay: 5}
  Moves: {extends: Test/Moves}
  Timer: {extends: Test/Timer}
)";

// The order of listTutors followed by listLevels has to match the index constants of FlowTest,
// from LESSON = 0 to ENDLESS = 3.
static constexpr const char* SCENE = R"(
children:
  Game:
    extends: Test/Managers
    components:
      LevelsContainer: {listTutors: [Flow/Lesson], listLevels: [Flow/Timed, Flow/Counted, Flow/Endless]}
      CameraController: {camera: Pivot/Eye, pivot: Pivot, roadPosition: ., winConfettiBlast: Confetti,
                         confettiVfx: Confetti, roadFOV: 70, zoomDistance: 2, zoomOutTime: 0.5}
    children:
      Pivot: {children: {Eye: {components: {Camera: {}}}}}
      Confetti: {components: {ParticleSystem: {burst: 1}}}
      Cheats: {rect: fill, components: {Button: {}, EzCheats: {openButton: ., closeButton: .}}}
      Hud: {extends: Flow/Hud}
)";

FlowTest::FlowTest()
{
    // A variant states just what differs from its base. Endless builds on Timed, so it keeps the 2
    // second limit but cannot be lost by it.
    const auto addVariant = [this](const std::string& name, const std::string& base, const std::string& components) {
        AddFile("Flow/" + name, "{extends: Flow/" + base + ", components: {" + components + "}}");
    };
    AddFile("Flow/Level", "extends: Test/Level");
    addVariant("Lesson", "Level", "Level: {levelType: Tutorial}");
    addVariant("Timed", "Level", "Level: {loseCondition: Time, timerSeconds: 2}");
    addVariant("Counted", "Level", "Level: {moves: 2}");
    addVariant("Endless", "Timed", "Level: {loseConditionReachable: false}");

    AddFile("Flow/Hud", HUD);
    AddFile("Scenes/Flow", SCENE);
    AddFile("Settings/Game", "type: GameSettings");
    AddFile("Settings/Juice", "{type: JuiceSettings, winScreen: {screenDelay: 0.5}, loseScreen: {screenDelay: 0.5}}");
}

void FlowTest::Open(int levelIndex)
{
    // The index has to be saved before the scene loads, because the flow picks its first level
    // from it.
    Preferences::Set("Level", levelIndex);
    SceneLoad::Now("Flow");
    WaitForCover();
}

void FlowTest::Play(int levelIndex)
{
    // Opening on TIMED comes to rest in the menu, whereas LESSON would start its level at once.
    Open(TIMED);
    Flow().StartByIndex(levelIndex);
    Step();
}

std::vector<std::string> FlowTest::LiveLevels()
{
    std::vector<std::string> names;
    // A root that holds a level is listed under the root's own name, so a replaced level that
    // lingers in the world shows up as a second entry.
    for (const SceneObject* root : World::Current().Roots()) {
        if (root->Find<Level>())
            names.push_back(root->Name());
    }
    return names;
}

SceneObject& FlowTest::At(const std::string& path)
{
    // The search starts at the object that owns the flow, so paths leave out its name, as in
    // "Pivot/Eye".
    return *Ref(Flow().Owner().FindChild(path));
}

} // namespace Tests
