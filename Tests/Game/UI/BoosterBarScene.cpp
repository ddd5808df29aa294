/*
 * Builds a complete scene around a bar of four booster buttons, with coins, a hint, an alert and a
 * hammer, for tests that lead the game by hand. The assets are registered first and the scene is
 * spawned from them afterwards. The buttons cover one booster that works at once, two that need a
 * target and one that is still locked. The click distributor knows only the first two, at index 0
 * and 1. The hammer's clip lasts 0.8 seconds and reports its hit halfway, at 0.4.
 */
#include "Tests/Game/UI/BoosterBarScene.h"

namespace Tests {
namespace {

// The list names Aimed twice, so the second and third booster share one asset. The price bounce
// grows from 1 to 2 at half time and returns to 1, which gives tests an easy peak to look for.
constexpr const char* SETTINGS = R"(
type: SettingsFacade
boostersCollection: {boostersData: [Instant, Aimed, Aimed, Late]}
juiceSettings:
  misc: {boosterPriceBounceCurve: [[0, 1], [0.5, 2], [1, 1]], boosterPriceBounceColor: "#ff0000"}
  vfx: {hammerHitVfx: Sparks}
  interactionSounds:
    boosterHammerMoveSound: Sounds/Profiles/HammerMove
    boosterHammerHitSound: Sounds/Profiles/HammerHit
    buttonTapSound: {audioClips: [Sounds/Clips/ButtonTap1]}
    cannotAffordBoosterSound: Sounds/Profiles/CannotAfford
    closePopupSound: Sounds/Profiles/ClosePopup
)";

// Open and Lock are two groups that fill the same square, one for a usable booster and one for a
// locked booster. The component finds its parts by these child paths, so they have to match the
// tree below. The scene places the buttons 200 apart and each is 150 wide, which leaves a gap of
// 50 and lets a pointer hit one button only.
constexpr const char* BUTTON = R"(
rect: {anchor: 0, size: 150}
components:
  ClipPlayer: {clip: {length: 1}}
  UIBoosterButton: {images: [Open/Buy], usesText: Open/Uses, priceIcon: Open/Coin, priceText: Open/Price,
    thisButton: Open/Buy, notEnoughCurrencyButton: Open/TooDear, enoughCurrencyCg: Open,
    lockedButton: Lock, lockedBlockCg: Lock, lockedLevelRequiredText: Lock/Text}
children:
  Open:
    rect: fill
    components: {UIGroup: {}}
    children:
      Buy: {rect: fill, components: {Image: {takesPointer: true}, Button: {}}}
      TooDear: {rect: fill, components: {Image: {}, Button: {}}}
      Uses: {extends: Text}
      Price: {extends: Text}
      Coin: {rect: fill, components: {Image: {}}}
  Lock:
    rect: fill
    components: {UIGroup: {}, Image: {takesPointer: true}, Button: {}}
    children:
      Text: {rect: fill, components: {Label: {}, LocalizeWithFormatting: {term: "From {0}"}}}
)";

// The flow, the cover and the levels are disabled so that they never start: each test leads the game by hand.
constexpr const char* SCENE = R"(
extends: Test/Managers
components:
  AudioManager:
    enabled: true
    masterMixer: Sounds/Mixer/Mixer
    snapshots: [{type: Default, snapshot: Sounds/Mixer/Default}, {type: Menu, snapshot: Sounds/Mixer/Menu}]
  GameTimer: {}
  Tutorial: {}
  LevelsContainer: {listTutors: [Lesson], listLevels: [Match]}
  GameManager: {enabled: false}
  ClickDistributor: {distributeForButtons: [Canvas/Bar/B1/Open/Buy, Canvas/Bar/B2/Open/Buy]}
  UIManager:
    clickDistributor: .
    stateViews: [{uIState: Start}, {uIState: Lose}, {uIState: ActionPhase, activeElements: [Canvas/Bar, Canvas/Coins]}]
children:
  Camera: {position: [0, 0, -10], components: {Camera: {}, CameraController: {camera: ., pivot: .}}}
  Cover: {components: {LevelTransitionController: {enabled: false}}}
  Hammer:
    position: [9, 9, 0]
    components:
      BoosterHammerAnimationEventCaptor: {}
      BoosterHammer: {eventCaptor: ., animator: ., hitVfxLocation: .}
      Animator:
        controller:
          triggers: [hit]
          layers:
            - transitions: [{to: Hit, trigger: hit}]
              states:
                - {name: Rest}
                - name: Hit
                  next: Rest
                  clip: {name: BoosterHammer@Hit, length: 0.8, events: [{time: 0.4, call: OnHammerHitComplete}]}
  Canvas:
    rect: fill
    components: {Canvas: {}}
    children:
      Coins: {extends: Text, components: {UICoins: {textCoinsCnt: ., hideDelay: 0}}}
      Hint:
        rect: fill
        components: {UIGroup: {}, BoosterPopup: {icon: Icon, titleText: Title, hintText: Text, cg: .}}
        children: {Icon: {rect: {size: 1}, components: {Image: {}}}, Title: {extends: Text}, Text: {extends: Text}}
      Alert:
        extends: Text
        components:
          UIGroup: {}
          NonPlayableObjectAlert: {cg: ., textField: ., lifetime: 2,
            appearConfig: {duration: 0.5, targetAlpha: 1}, disappearConfig: {duration: 0.1}}
      Bar:
        rect: fill
        components:
          UIGroup: {}
          UIGameBoosters:
            myCg: .
            boosterHammer: /Hammer
            boosterPopup: ../Hint
            nonPlayableObjectAlert: ../Alert
            spreadLayout: Row
            boosterButtons: [B1, B2, B3, B4]
            boostersData: [{boosterType: Booster_1, boosterData: Instant}, {boosterType: Booster_2, boosterData: Aimed},
                           {boosterType: Booster_3, boosterData: Aimed}, {boosterType: Booster_4, boosterData: Late}]
        children:
          Row: {rect: fill}
          B1: {extends: Button, rect: {position: [200, 100]}, components: {UIBoosterButton: {boosterType: Booster_1}}}
          B2:
            extends: Button
            rect: {position: [400, 100]}
            components: {UIBoosterButton: {boosterType: Booster_2}}
            children: {Open: {children: {Buy: {components: {Button: {onClick: ["/Canvas/Bar:UIGameBoosters.SelectBooster2"]}}}}}}
          B3: {extends: Button, rect: {position: [600, 100]}, components: {UIBoosterButton: {boosterType: Booster_3}}}
          B4: {extends: Button, rect: {position: [800, 100]}, components: {UIBoosterButton: {boosterType: Booster_4}}}
)";

} // namespace

BoosterBarScene::BoosterBarScene()
{
    // This text names booster assets that are added only further down. That works because
    // everything is registered before the spawn.
    AddFile("Settings/Settings Facade", SETTINGS);
    AddFile("Instant", "{type: BoosterData, purchasePrice: 60, initAmount: 1}");
    // Takes the price of 60 and the initial amount of 1 from Instant and adds only the level index
    // that unlocks it.
    AddFile("Late", "{type: BoosterData, extends: Instant, unlockLevelIndex: 5}");
    // Like Instant in price and amount, but it needs a clicked object and opens the popup, so it
    // carries the texts and the icon size for it. The icon's sides differ, 30 and 40, so swapped
    // axes would show.
    AddFile("Aimed", R"({type: BoosterData, extends: Instant, requiresClickedObject: true, requiresPopup: true,
                         title: Aim, hintText: Tap a fruit, alertText: Not that one, iconSize: [30, 40]})");
    // An empty template is enough for the hammer's hit effect: it can be spawned and found without
    // drawing anything.
    AddFile("Sparks", "{}");
    // The two levels differ in their type, so a test can tell whether the tutorial list or the
    // level list was used.
    AddFile("Lesson", "components: {Level: {enabled: false, levelType: Tutorial}}");
    AddFile("Match", "components: {Level: {enabled: false, levelType: Common}}");
    // Used by the scene and by the button template for their plain texts, so its label fills
    // whatever parent it is placed in.
    AddFile("Text", "{rect: fill, components: {Label: {}, LocalizeTextComponent: {}}}");
    AddFile("Button", BUTTON);
    // Has to follow all the files above, since the scene extends or refers to them by name. Its
    // base, Test/Managers, has already been registered by the SmallGameTest constructor.
    _scene = Spawn(SCENE);
    // Called by hand, and only after the spawn, which creates the UIManager that Instance points
    // to.
    UIManager::Instance->Init();
}

void BoosterBarScene::StartLevel(int index)
{
    Flow().StartByIndex(index);
    // One frame passes before the caller looks at the level, so work that waits for the next
    // update is done by then.
    Step();
}

} // namespace Tests
