/*
 * Holds the YAML templates from which tests assemble a small game, and registers them as files
 * before a test body runs. The managers' template joins the flow, the saved state, the audio, the
 * road and a cover whose animation reports back by an event. The remaining templates supply a
 * level, its counters, popups and a goal entry. They refer to each other by their "Test/" paths
 * and to their own children by name, so a renamed path or child has to be changed wherever it is
 * used.
 */
#include "Tests/Game/SmallGameTest.h"

#include "Engine/Physics/Collider.h"

namespace Tests {

using namespace Engine;

// Components that are not enabled only need to be there.
static constexpr const char* MANAGERS = R"(
components:
  SavedStateManager: {}
  LevelsContainer: {}
  GameManager: {levelsContainer: ., lightTransform: Light, mmLightTarget: MenuLight}
  Player: {inputBlocker: .}
  BoxCollider: {solid: false, center: [0, 50, 0]}
  AudioManager: {enabled: false, defaultSoundsLimit: 99}
  HapticManager: {}
  BendControllerRadial: {referenceDirection: .}
children:
  Light: {}
  MenuLight: {rotation: [0, 90, 0]}
  Confetti: {active: false}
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
      SplineFollowerController: {roadController: ., spline: ., levelsContainer: .., camera: Eye, movementDuration: 0.1,
                                 splineFollower: Mark, pathGenerator: Path, vfxFollower: Path}
    children:
      Eye: {}
      Mark: {components: {SplineFollower: {spline: ..}}}
      Path: {components: {SplineFollower: {spline: ..}, SplineDrawer: {spline: ..}}}
)";

// All three camera settings share one anchor and differ only in their field of view, so 50, 40 or
// 30 tells which of them is in use.
static constexpr const char* LEVEL = R"(
components:
  Level: {levelType: Common, levelCameraSettings: .}
  LevelCameraSettings:
    initApCameraConfig: {location: Anchor, fov: 50}
    apCameraConfig: {location: Anchor, fov: 40}
    winCameraConfig: {location: Anchor, fov: 30}
children: {Anchor: {}}
)";

// Common base of the moves counter and the timer. Both refer to Title, Icon and Text by name, so
// these children have to keep their names here.
static constexpr const char* COUNTER = R"(
rect: {}
components: {UIGroup: {}, Animator: {controller: {triggers: [defeat], layers: [{states: [{name: Idle}]}]}}}
children:
  Title: {rect: {}, components: {UIGroup: {}}}
  Icon: {rect: {}, components: {Image: {}}}
  Text: {extends: Test/Text}
)";

// Title, Icon and Text come from the counter it extends; Content, Back and Podium are its own.
// Podium lies 300 below so that a move to the victory place can be seen in the position.
static constexpr const char* MOVES = R"(
extends: Test/Counter
components:
  UIMovesTracker:
    {contentHolderCG: ., titleTextCg: Title, unlimitedMovesIcon: Icon, defeatAnimator: ., movesLeft: Text,
     scalingTransform: Content, initLocation: Title, victoryScreenLocation: Podium, movesLeftForBackActivation: 3,
     backForLowMovesLeft: Back, extraTextTemplate: Test/Text, boostedMoves: Test/MoreMoves,
     bounceOnUpdateMoves: {duration: 0.2, punch: 0.2}}
children:
  Content: {rect: {}}
  Back: {rect: {}, components: {TweenAnimatedUIElement: {}}}
  Podium: {rect: {position: [0, -300]}}
)";

static constexpr const char* TIMER = R"(
extends: Test/Counter
components:
  UITimer: {rootGroup: ., contentHolderCG: ., titleTextCg: Title, unlimitedMovesIcon: Icon, defeatAnimator: .,
            timeLeftHolder: Text, boostedTime: Test/MoreTime}
)";

// The clip starts as soon as the popup is enabled and calls OnAnimationComplete after 0.2 seconds.
// The component that belongs to the popup is added by the two templates that extend it.
static constexpr const char* POPUP = R"(
rect: {}
components:
  Label: {}
  ClipPlayer: {playOnEnable: true, clip: {events: [{time: 0.2, call: OnAnimationComplete}]}}
)";

// The format is quoted because YAML would otherwise read its braces as a map. It puts a slash
// between two values, as in 1/3.
static constexpr const char* GOAL = R"(
rect: {}
components: {Image: {}, Label: {}, UIGroup: {}, UIGoalEntry: {image: ., text: ., completeCg: ., textFormat: "{0}/{1}"}}
)";

// The coin counter cannot do without a bar to refresh.
static constexpr const char* IDLE_BAR = R"(
rect: {}
components: {UIGroup: {}, BoosterPopup: {cg: .}, UIGameBoosters: {enabled: false, boosterPopup: .}}
)";

// Each pair gives the path under which other templates find the text, and the text itself.
// MoreMoves and MoreTime differ only in the component that they add to the popup.
static constexpr std::pair<const char*, const char*> FILES[] = {
    {"Test/Managers", MANAGERS},
    {"Test/Level", LEVEL},
    {"Test/Text", "{rect: {size: [100, 60]}, components: {Label: {}, UIGroup: {}, MovesLeftTextHolder: {}}}"},
    {"Test/Counter", COUNTER},
    {"Test/Moves", MOVES},
    {"Test/Timer", TIMER},
    {"Test/Popup", POPUP},
    {"Test/MoreMoves", "{extends: Test/Popup, components: {BoostedMoves: {text: .}}}"},
    {"Test/MoreTime", "{extends: Test/Popup, components: {BoostedTime: {text: .}}}"},
    {"Test/Goal", GOAL},
    {"Test/IdleBar", IDLE_BAR},
};

SmallGameTest::SmallGameTest()
{
    // Only registers the files; a derived test decides what to spawn from them.
    for (const auto& [path, yaml] : FILES)
        AddFile(path, yaml);
}

bool SmallGameTest::IsInputLocked()
{
    // The blocker given to Player in the managers' template is the object that holds GameManager,
    // so its collider being enabled means that input is locked.
    return Flow().Owner().Get<BoxCollider>().IsEnabled();
}

} // namespace Tests
