#include "Tests/Game/Core/FlowTest.h"

#include "Engine/Preferences/Preferences.h"
#include "Engine/Scene/SceneLoad.h"

namespace Tests {

using namespace Engine;

static constexpr const char* BARE_LEVEL = R"(
components:
  Level: {levelType: Common, levelCameraSettings: .}
  LevelCameraSettings:
    initApCameraConfig: {location: Anchor, fov: 50}
    apCameraConfig: {location: Anchor, fov: 40}
    winCameraConfig: {location: Anchor, fov: 30}
children: {Anchor: {}}
)";

static constexpr const char* TEXT = "{rect: fill, components: {Label: {}, UIGroup: {}, MovesLeftTextHolder: {}}}";

static constexpr const char* COUNTER = R"(
rect: fill
components: {UIGroup: {}, Animator: {controller: {triggers: [defeat], layers: [{states: [{name: Idle}]}]}}}
children:
  Title: {rect: fill, components: {UIGroup: {}}}
  Icon: {rect: fill, components: {Image: {}}}
  Text: {extends: Flow/Text}
)";

static constexpr const char* POPUP = R"(
rect: fill
components:
  Label: {}
  ClipPlayer: {playOnEnable: true, clip: {events: [{time: 0.2, call: OnAnimationComplete}]}}
)";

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
  Boosters:
    rect: fill
    components: {UIGameBoosters: {enabled: false, boosterPopup: Popup}}
    children: {Popup: {rect: fill, components: {UIGroup: {}, BoosterPopup: {cg: .}}}}
  Goals:
    rect: fill
    components: {Button: {}, UIGoals: {button: ., uiGoalEntries: [First, Second]}}
    children: {First: {extends: Flow/Goal}, Second: {extends: Flow/Goal}}
  Hint:
    rect: fill
    components:
      TutorialStage: {stageHand: ., cutOutMask: ., cutoutParent: ., hintParent: ., enableControlsDelay: 5}
  Moves:
    extends: Flow/Counter
    components:
      UIMovesTracker: {contentHolderCG: ., titleTextCg: Title, unlimitedMovesIcon: Icon, defeatAnimator: .,
                       movesLeft: Text, scalingTransform: Title, initLocation: ., victoryScreenLocation: .,
                       backForLowMovesLeft: Back, boostedMoves: Flow/MoreMoves, extraTextTemplate: Flow/Text}
    children: {Back: {rect: fill, components: {TweenAnimatedUIElement: {}}}}
  Timer:
    extends: Flow/Counter
    components:
      UITimer: {rootGroup: ., contentHolderCG: ., titleTextCg: Title, unlimitedMovesIcon: Icon, defeatAnimator: .,
                timeLeftHolder: Text, boostedTime: Flow/MoreTime}
)";

// Components that are not enabled only need to be there.
static constexpr const char* SCENE = R"(
children:
  Game:
    components:
      SavedStateManager: {}
      LevelsContainer: {listTutors: [Flow/Lesson], listLevels: [Flow/Timed, Flow/Counted, Flow/Endless]}
      GameManager: {levelsContainer: ., lightTransform: Light, mmLightTarget: MenuLight}
      CameraController: {camera: Pivot/Eye, pivot: Pivot, roadPosition: ., winConfettiBlast: Confetti,
                         confettiVfx: Confetti, roadFOV: 70}
      Player: {inputBlocker: .}
      BoxCollider: {solid: false}
      AudioManager: {enabled: false}
      HapticManager: {}
      BendControllerRadial: {referenceDirection: .}
    children:
      Light: {}
      MenuLight: {rotation: [0, 90, 0]}
      Pivot: {children: {Eye: {components: {Camera: {}}}}}
      Confetti: {active: false}
      Cheats: {rect: fill, components: {Button: {}, EzCheats: {openButton: ., closeButton: .}}}
      Hud: {extends: Flow/Hud}
      Cover:
        components:
          LevelTransitionEventCaptor: {}
          LevelTransitionController: {screenAnimator: ., eventCaptor: .}
          Animator:
            controller:
              triggers: [hide]
              layers:
                - states:
                    - {name: Hidden}
                    - {name: Show, clip: {length: 0.25, events: [{time: 0.2, call: ShowWithoutLogoComplete}]}}
                  transitions: [{from: Show, to: Hidden, trigger: hide}]
      Road:
        components:
          Spline: {}
          RoadController: {levelsContainer: .., verticalDistance: 1}
          SplineFollowerController: {roadController: ., spline: ., levelsContainer: .., camera: Eye,
                                     movementDuration: 0.1, splineFollower: Mark, pathGenerator: Path,
                                     vfxFollower: Path}
        children:
          Eye: {}
          Mark: {components: {SplineFollower: {spline: ..}}}
          Path: {components: {SplineFollower: {spline: ..}, SplineDrawer: {spline: ..}}}
)";

FlowTest::FlowTest()
{
    const auto addVariant = [this](const std::string& name, const std::string& base, const std::string& components) {
        AddFile("Flow/" + name, "{extends: Flow/" + base + ", components: {" + components + "}}");
    };
    AddFile("Flow/Level", BARE_LEVEL);
    addVariant("Lesson", "Level", "Level: {levelType: Tutorial}");
    addVariant("Timed", "Level", "Level: {loseCondition: Time, timerSeconds: 2}");
    addVariant("Counted", "Level", "Level: {moves: 2}");
    addVariant("Endless", "Timed", "Level: {loseConditionReachable: false}");

    AddFile("Flow/Popup", POPUP);
    addVariant("MoreMoves", "Popup", "BoostedMoves: {text: .}");
    addVariant("MoreTime", "Popup", "BoostedTime: {text: .}");
    AddFile("Flow/Goal", R"(
rect: fill
components: {Image: {}, Label: {}, UIGroup: {}, UIGoalEntry: {image: ., text: ., completeCg: ., textFormat: "{0}/{1}"}}
)");
    AddFile("Flow/Text", TEXT);
    AddFile("Flow/Counter", COUNTER);
    AddFile("Flow/Hud", HUD);
    AddFile("Scenes/Flow", SCENE);
    AddFile("Settings/Game", "type: GameSettings");
    AddFile("Settings/Juice", "{type: JuiceSettings, winScreen: {screenDelay: 0.5}, loseScreen: {screenDelay: 0.5}}");
}

void FlowTest::Open(int levelIndex)
{
    Preferences::Set("Level", levelIndex);
    SceneLoad::Now("Flow");
    WaitForCover();
}

void FlowTest::Play(int levelIndex)
{
    Open(TIMED);
    Flow().StartByIndex(levelIndex);
    Step();
}

std::vector<std::string> FlowTest::LiveLevels()
{
    std::vector<std::string> names;
    for (const SceneObject* root : World::Current().Roots()) {
        if (root->Find<Level>())
            names.push_back(root->Name());
    }
    return names;
}

SceneObject& FlowTest::At(const std::string& path)
{
    return *Ref(Flow().Owner().FindChild(path));
}

} // namespace Tests
