/*
 * Writes the prototypes, level and scene of a small merging game as text files, then offers
 * helpers to start that level and reach into its running services. The constructor only registers
 * files; Load adds the overrides of one test, opens the scene and starts the level, and Start also
 * waits for play to open. After that, helpers such as Put and DrainPool go through the services in
 * the level's container, so they need a current level. TearDown ends by comparing the held, pooled
 * and field items, which gives every test that has an active level the same ownership check.
 */
#include "Tests/Game/Level/MatchTest.h"

#include "Game/Scripts/Items/ItemsMerging/IItemsMerger.h"
#include "Game/Scripts/Items/ItemsPool/IItemsPool.h"
#include "Game/Scripts/Items/ItemsSpawning/IItemsSpawner.h"
#include "Game/Scripts/Level/ILevelFillingTracker.h"

#include "Engine/Preferences/Preferences.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneLoad.h"

#include <set>

namespace Tests {

using namespace Engine;

// Shared by the three kinds, which add only their id and size. It starts kinematic with its
// collider off, so a fruit that has merely been created neither falls nor touches anything.
static constexpr const char* FRUIT = R"(
layer: MergeableItem
components:
  Body: {kinematic: true}
  SphereCollider: {enabled: false}
  GameItem: {rigidbody: ., itemCollider: ., targetView: Marker, pickScale: 0.25, pickEulerAngles: [0, 0, 80],
             sound: {audioClips: [Sounds/Clips/LandSmall1]}, run: [UpdateItemScale]}
children:
  Marker: {active: false, components: {ItemTargetAnimation: {offset: [0, 0, -1], euler: [24, 0, 0]}}}
)";

// Feet and Arms are empty objects whose scale makes the animation readable. Feet go from 1 to 2 as
// Speed goes from 0 to 1, and Arms reach 2 only through the Carry layer, which starts with weight
// 0.
static constexpr const char* CUSTOMER = R"(
components:
  NavigationAgent: {speed: 4}
  MeshRenderer: {}
  WorldLabel: {}
  Animator:
    controller:
      floats: [Speed]
      layers:
        - states:
            - name: Move
              blendBy: Speed
              blend:
                - {at: 0, clip: {tracks: [{target: Feet, field: scale, keys: [[0, 1]]}]}}
                - {at: 1, clip: {tracks: [{target: Feet, field: scale, keys: [[0, 2]]}]}}
        - {weight: 0, states: [{name: Carry, clip: {tracks: [{target: Arms, field: scale, keys: [[0, 2]]}]}}]}
children: {Low: {position: [0, 1, 0]}, High: {position: [0, 2, 0]}, Feet: {}, Arms: {}}
)";

// Kept apart from CUSTOMER because the two character components have different names but take the
// same fields.
static constexpr const char* CUSTOMER_FIELDS = R"({itemRoots: [Low, High], amountLabel: ., animator: ., navAgent: .,
    meshRenderer: ., rotationSpeed: 30, rotationCurve: [[0, 0], [1, 30]]})";

// The numbers depend on one another. The floor box is 1 high around y = -0.5, so its top is at 0;
// the walls are 1 wide around x = -3.5 and 3.5, so their inner faces are at -3 and 3, the same as
// minX and maxX. They reach up to y = 20, well above the spawn point at 9. The line's animator can
// settle only while at most one of Near and Filled is set, as no transition matches both.
static constexpr const char* LEVEL = R"(
extends: Flow/Level
components:
  Level: {loseCondition: Time, timerSeconds: 300}
  LevelInstaller:
    level: .
    levelComponents: .
    mergingSettings:
      mergeSettings: [{mergeFrom: Cherry, mergeTo: Strawberry}, {mergeFrom: Strawberry, mergeTo: Grapes}]
    spawningSettings: {items: [{itemId: Cherry, spawnChance: 1}], initialSpawnPoint: [0, 9, 0], minX: -3, maxX: 3}
    charactersSettings: {}
    fillingSettings: {trackingTimeMS: 1000, blinkingLineDistanceToItem: 1, delayAfterActivationBeforeStartTrackingMS: 500}
    itemsPrototypes: {prototypes: [Match/Cherry, Match/Strawberry, Match/Grapes]}
    itemsColors: Match/Colors
    charactersPrototypes: {defaultCharacter: Match/Default, incognitoCharacter: Match/Incognito}
    itemsSettings: {itemPickSpeed: 4, pickingMovementCurveSize: 1, pickingItemHeight: 3, booster1DurationSeconds: 1,
                    booster4DurationSeconds: 1}
    itemsComboSettings: {comboDelayMS: 1000, settings: [{combo: 2, text: Nice}, {combo: 4, text: Great}]}
    itemsEffectsPrototypes: {effects: [Match/Merge, Match/Combo, Match/Smash, Match/Upgrade, Match/Shot]}
  LevelComponents: {itemsRoot: Items, levelFinish: Line, levelFinishAnimator: Line, levelAim: Aim, aimView: Aim,
                    charactersLocation: ., itemsLocation: ., mergeFieldAnimator: Crate, run: [UpdateStartItems],
                    effectRoots: [{effectType: Booster4, root: Line}]}
  ItemsLocation: {itemPickLocations: [{position: [0, 0], target: Left}, {position: [1, 0], target: Right}]}
  CharactersLocation:
    cellsRoot: Queue
    charactersRoot: Queue
    linesCount: 3
    rowsCount: 3
    cellSize: [1, 1]
    finishCells: [{cellPosition: [0, 0], cellObject: Left}, {cellPosition: [1, 0], cellObject: Right}]
    charactersReleaseLeft: {cellObject: LeftExit}
    charactersReleaseRight: {cellObject: RightExit}
    run: [GenerateLocation]
children:
  Anchor: {position: [0, 4, -20]}
  Items: {}
  Crate:
    components:
      BoxCollider#floor: {center: [0, -0.5, 0], size: [8, 1, 2]}
      BoxCollider#left: {center: [-3.5, 10, 0], size: [1, 20, 2]}
      BoxCollider#right: {center: [3.5, 10, 0], size: [1, 20, 2]}
      Animator: {controller: {layers: [{states: [{name: Still}, {name: Shake0}, {name: Shake1}]}]}}
  Line:
    position: [0, 6, 0]
    components:
      Animator:
        controller:
          bools: [Near, Filled]
          layers:
            - states: [{name: Calm}, {name: Near}, {name: Filled}]
              transitions:
                - {to: Calm, when: {Near: false, Filled: false}}
                - {to: Near, when: {Near: true, Filled: false}}
                - {to: Filled, when: {Near: false, Filled: true}}
  Aim:
    position: [0, 8, 0]
    components:
      DropAimView: {spriteRenderer: Beam, maskPrototype: Match/Dash, maskRoot: Dashes, masksCount: 2, masksOffset: 1,
                    masksMoveSpeed: 1, bottomPos: -1}
    children: {Beam: {components: {SpriteRenderer: {}}}, Dashes: {}}
  Queue: {position: [0, 0, -5], components: {NavigationArea: {size: [12, 10]}}}
  Left: {position: [-1, 0, -3]}
  Right: {position: [1, 0, -3]}
  LeftExit: {position: [-5, 0, -3]}
  RightExit: {position: [5, 0, -3]}
)";

static constexpr const char* COLORS = R"(
type: ItemsColors
incognitoMaterial: {}
colors:
  - {itemId: None}
  - {itemId: Cherry, color: "#ff0000", material: {}, sprite: Sprites/Fruit/Cherry}
  - {itemId: Strawberry, color: "#00ff00", material: {}, sprite: Sprites/Fruit/Strawberry}
  - {itemId: Grapes, color: "#0000ff", material: {}, sprite: Sprites/Fruit/Grapes}
)";

// The bar is only there for its events, which the tests raise.
static constexpr const char* SCENE = R"(
extends: Scenes/Flow
children:
  Game:
    children:
      Hud:
        components:
          UIGroup: {}
          UIManager: {dropPickView: Preview, boostersRoot: Bar, mergeLine: MergeLine, rootGroups: [.]}
        children:
          Preview: {rect: fill, components: {Image: {}, DropPickView: {fuitImage: .}}}
          MergeLine: {}
          Bar: {extends: Test/IdleBar}
)";

MatchTest::MatchTest()
{
    // The head is pasted in front of the components, so a head that is not empty has to end in a
    // comma.
    const auto add = [this](const std::string& name, const std::string& head, const std::string& components) {
        AddFile("Match/" + name, "{" + head + "components: {" + components + "}}");
    };
    // The size is used twice, as the object's scale and as itemSize, and the two have to agree.
    // Cherry becomes {extends: Match/Fruit, scale: 0.6, components: {GameItem: {itemId: Cherry,
    // itemSize: 0.6}}}.
    const auto addFruit = [&](const std::string& kind, const std::string& size) {
        add(kind, "extends: Match/Fruit, scale: " + size + ", ",
            "GameItem: {itemId: " + kind + ", itemSize: " + size + "}");
    };
    AddFile("Match/Fruit", FRUIT);
    addFruit("Cherry", "0.6");
    addFruit("Strawberry", "0.8");
    addFruit("Grapes", "1");

    AddFile("Match/Customer", CUSTOMER);
    // The type names both the file and the component: Default gives Match/Default with a
    // DefaultGameCharacter. The loop variable is a std::string because two string literals cannot
    // be joined with +.
    for (const std::string type : {"Default", "Incognito"})
        add(type, "extends: Match/Customer, ", type + "GameCharacter: " + CUSTOMER_FIELDS);

    add("Merge", "",
        "SpriteRenderer: {}, ItemEffectMerge: {effectType: Merge, selfDestroy: 1, setColor: true, sprites: [.]}");
    add("Combo", "",
        "WorldLabel: {}, LocalizeTextComponent: {}, ItemEffectCombo: {effectType: Combo, selfDestroy: 9, label: .}");
    add("Smash", "", "ItemEffectBooster2: {effectType: Booster2, selfDestroy: 1}");
    add("Upgrade", "", "ItemEffectBooster3: {effectType: Booster3, selfDestroy: 1}");
    add("Shot", "", "ItemEffectBooster4: {effectType: Booster4, onDestroyParticleDuration: 0.5}");

    AddFile("Match/Dash", "active: false");
    AddFile("Match/Colors", COLORS);
    AddFile("Match/Level", LEVEL);
    AddFile("Scenes/Match", SCENE);
}

/// Whatever a test did, no fruit may have ended up in two places.
void MatchTest::TearDown()
{
    // The services live in the level's container, so without a flow, a level or an active level
    // object there is nothing to ask. The order matters, as each check relies on the one before
    // it.
    if (!GameManager::Instance || !Flow().CurLevel() || !InLevel(".").IsActive())
        return;

    // The held item goes in first, so finding it again in the pool or on the field fails the
    // insert. With empty hands this is a null pointer, which matches no item and does no harm.
    std::set<const GameItem*> seen{Held()};
    for (const auto& [kind, spares] : Service<IItemsPool>().PooledItems()) {
        for (const Ref<GameItem>& item : spares) {
            EXPECT_TRUE(seen.insert(item.Get()).second) << "pooled twice, or while held";
            EXPECT_FALSE(Service<IItemsSpawner>().ItemsInUse().contains(item->InstanceId()));
        }
    }
    // Runs last, when the set has the held item and all the spares, so a field item that is also
    // one of those is caught here, as is one listed twice on the field.
    for (const GameItem& item : Service<IItemsSystem>().GetAllFieldItems())
        EXPECT_TRUE(seen.insert(&item).second) << "on the field, and somewhere else";
}

void MatchTest::Load(const std::string& components, const std::string& children)
{
    // Both arguments are the inside of a YAML map without its braces, and an empty string leaves
    // Match/Level as it is. The file has to be written before the scene is loaded and the level
    // started.
    AddFile("Flow/Endless", "{extends: Match/Level, components: {" + components + "}, children: {" + children + "}}");
    Preferences::Set("Level", TIMED);
    SceneLoad::Now("Match");
    WaitForCover();
    // The level is chosen by index here, so the test runs on Endless whatever level the preference
    // led to. It waits for the cover first, and the Step gives the new level its first frame.
    Flow().StartByIndex(ENDLESS);
    Step();
}

void MatchTest::Start(const std::string& components, const std::string& children)
{
    Load(components, children);
    Run(1);
}

// The result is a components fragment for Load. If more is empty the map ends in a comma, which
// YAML allows. As it already contains a LevelInstaller entry, further installer fields belong in
// more and not in a second entry beside it.
std::string MatchTest::Customers(const std::string& entries, const std::string& more)
{
    return "LevelInstaller: {charactersSettings: {placedCharactersSettings: [" + entries + "]}, " + more + "}";
}

GameItem& MatchTest::Put(ItemId kind, float x, float y)
{
    // The spawner alone only hands out an item. The steps after it do what a drop would: full
    // size, shown, watched by the filling tracker, and offered to the merger.
    GameItem& item = *Ref(Service<IItemsSpawner>().SpawnItem(kind, {x, y, 0}));
    item.GetTransform().SetLocalScale(item.ItemSize());
    // ShowItem returns a task that is not awaited, so the caller has the fruit back before any
    // frame has run.
    item.ShowItem(true, true, {}).Forget();
    Service<ILevelFillingTracker>().TrackItem(item);
    Service<IItemsMerger>().ProcessItem(&item, true);
    return item;
}

void MatchTest::DrainPool(ItemId kind)
{
    // Every spawn takes one spare, so the loop ends when the list is empty. The items are not
    // shown, tracked or offered for merging as in Put. The kind must already have a list in the
    // pool, or at() throws.
    while (!Service<IItemsPool>().PooledItems().at(kind).empty())
        Service<IItemsSpawner>().SpawnItem(kind, {});
}

std::vector<ItemId> MatchTest::Field()
{
    std::vector<ItemId> kinds;
    for (const GameItem& item : Service<IItemsSystem>().GetAllFieldItems())
        kinds.push_back(item.GetItemId());
    return kinds;
}

std::vector<GameItem*> MatchTest::CarriedBy(const GameCharacter& customer)
{
    // A carried fruit is found by its place in the tree: it hangs somewhere below the customer's
    // object.
    return customer.Owner().FindAllInTree<GameItem>();
}

Vec2 MatchTest::ScreenAt(float worldX)
{
    // Gives the pixel over a column of the crate, in its plane z = 0 and at the height of the
    // level's Anchor, y = 4. Tests pass it to Tap to choose where a fruit drops.
    return Camera::Main()->WorldToScreen({worldX, 4, 0});
}

SceneObject& MatchTest::InLevel(const std::string& path)
{
    // Paths start at the level's own object, so "." is the level itself, which is how Service
    // finds the installer.
    return *Ref(CurLevel().Owner().FindChild(path));
}

} // namespace Tests
