/*
 * Follows fruit through a match: drawn by weight, taken from a pool, aimed and dropped by a
 * finger, merged in pairs and counted into combos. The data tests need just a world; the others
 * start a level and drive it with taps, drags or fruit put straight onto the field. Results are
 * read from the services, the fruit on the field, and logged plays and errors. Time often has to
 * run between an act and its check, since glides, merges and growth are spread over several steps.
 */
#include "Tests/Game/Level/MatchTest.h"

#include "Game/Scripts/Items/Core/ItemsColors.h"
#include "Game/Scripts/Items/ItemsCombo/IItemsComboTracker.h"
#include "Game/Scripts/Items/ItemsEffects/IItemsEffectsSpawner.h"
#include "Game/Scripts/Items/ItemsEffects/ItemsEffectsPrototypes.h"
#include "Game/Scripts/Items/ItemsEffects/TintedItemEffect.h"
#include "Game/Scripts/Items/ItemsMerging/IItemsMerger.h"
#include "Game/Scripts/Items/ItemsMerging/MergeableItem.h"
#include "Game/Scripts/Items/ItemsPool/IItemsPool.h"
#include "Game/Scripts/Items/ItemsSpawning/IItemsSpawner.h"
#include "Game/Scripts/Items/ItemsSpawning/ItemsSpawningSettings.h"
#include "Game/Scripts/Level/ILevelFillingTracker.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Body.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Text/WorldLabel.h"
#include "Engine/UI/Image.h"

#include <gmock/gmock.h>

#include <set>

namespace Tests {
namespace {

using namespace Engine;
using enum ItemId;
using testing::ElementsAre;
using testing::IsEmpty;

using ItemDataTest = WorldTest;
using DroppingTest = MatchTest;
using MergingTest = MatchTest;

TEST_F(ItemDataTest, DrawsKindsByTheirWeights)
{
    AddFile("Weights", R"({type: ItemsSpawningSettings, items: [{itemId: Cherry}, {itemId: Grapes, spawnChance: 1},
                           {itemId: Apple}, {itemId: Pear, spawnChance: 3}]})");
    const auto settings = Assets::Load<ItemsSpawningSettings>("Weights");

    // The weights add up in list order: Grapes end at 1 and Pear at 1 + 3 = 4, both ends included.
    // Cherry, without a chance of its own, is met by a draw of exactly 0, and a draw beyond the
    // sum gives None.
    const std::pair<float, ItemId> cases[] = {{0, Cherry},   {0.01f, Grapes}, {1, Grapes},
                                              {1.01f, Pear}, {4, Pear},       {4.01f, None}};
    for (const auto& [draw, kind] : cases)
        EXPECT_EQ(settings->ItemIdForDraw(draw), kind) << draw;

    int pears = 0;
    for (int draw = 0; draw < 1000; ++draw)
        pears += settings->GetRandomItemId() == Pear;
    EXPECT_NEAR(pears, 750, 50);
    EXPECT_EQ(ItemsSpawningSettings().GetRandomItemId(), None);
}

TEST_F(ItemDataTest, AKindWithoutAColourIsReportedAndBlack)
{
    EXPECT_EQ(ItemsColors().GetColor(Melon), BLACK);
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to get color for item id Melon"));
}

TEST_F(ItemDataTest, AFruitCanTakeItsSizeFromItsModel)
{
    const SceneObject& fruit = Spawn(R"(
scale: [1, 2, 3]
components:
  MeshRenderer: {model: {parts: [{box: {size: 1}}]}}
  GameItem: {meshFilter: ., run: [UpdateSize]}
)");
    EXPECT_TRUE(IsNear(fruit.Get<GameItem>().ItemSize(), {1, 2, 3}));
}

TEST_F(ItemDataTest, PrefersAnEffectMadeForTheKind)
{
    AddFile("ForCherry", "components: {ItemEffectMerge: {effectType: Merge, itemId: Cherry}}");
    AddFile("ForAny", "components: {ItemEffectMerge: {effectType: Merge}}");
    AddFile("Effects", "{type: ItemsEffectsPrototypes, effects: [ForCherry, ForAny]}");
    const auto effects = Assets::Load<ItemsEffectsPrototypes>("Effects");
    const auto drawnFor = [&](ItemId kind) {
        std::set<std::string> names;
        // The choice varies from draw to draw, so 30 of them collect the names that can come up.
        for (int draw = 0; draw < 30; ++draw)
            names.insert(effects->GetEffect(kind, EffectType::Merge).Name());
        return names;
    };

    EXPECT_THAT(drawnFor(Cherry), ElementsAre("ForCherry"));
    // With nothing made for Apple, the choice widens to the effects of that type, even the one
    // meant for Cherry.
    EXPECT_THAT(drawnFor(Apple), ElementsAre("ForAny", "ForCherry"));
    EXPECT_FALSE(effects->GetEffect(Cherry, EffectType::Combo));
}

TEST_F(DroppingTest, ThePoolGrowsOnDemandAndReusesTheOldestFirst)
{
    Start();
    IItemsPool& pool = Service<IItemsPool>();
    std::vector<GameItem*> taken;
    for (int count = 0; count < 11; ++count) {
        GameItem& item = *taken.emplace_back(pool.GetItem(Grapes));
        // Even a fruit made just now waits unseen, so that it grows in when it is shown.
        EXPECT_FALSE(item.Owner().IsActive());
        EXPECT_EQ(item.GetTransform().LocalScale(), Vec3{0});
    }
    for (GameItem* item : taken)
        pool.ReleaseItem(*item);

    // Eleven were taken and eleven are back, so the pool holds no others. The one released first
    // is the next to be given out.
    EXPECT_EQ(pool.PooledItems().at(Grapes).size(), 11U);
    EXPECT_EQ(pool.GetItem(Grapes), taken.front());
    EXPECT_EQ(pool.GetItem(Melon), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to spawn item for id Melon"));
}

TEST_F(DroppingTest, AReusedFruitComesBackAsNewAndInTheCratesPlane)
{
    Start();
    GameItem& item = Put(Grapes, 0);
    item.GetTransform().SetEuler({0, 0, 30});
    // With the pool emptied first, the fruit destroyed next is the only one in it, so the spawner
    // has to hand out this same object.
    DrainPool(Grapes);
    Service<IItemsSystem>().DestroyItem(item);

    ASSERT_EQ(Service<IItemsSpawner>().SpawnItem(Grapes, {1, 2, 7}), &item);
    EXPECT_FALSE(item.IsVisible());
    EXPECT_EQ(item.GetTransform().LocalScale(), Vec3{0});
    EXPECT_TRUE(IsNear(item.GetTransform().Euler(), {}));
    EXPECT_TRUE(IsNear(item.GetTransform().Position(), {1, 2, 0}));
}

TEST_F(DroppingTest, WhatTheLevelHasNoDataForIsReported)
{
    Start("LevelInstaller: {spawningSettings: {items: []}}");
    Tap(ScreenAt(0));
    Service<IItemsEffectsSpawner>().SpawnEffect({.EffectType = EffectType::Booster1, .ItemId = Pear});
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to spawn item for id None", "Failed to spawn item!",
                                          "Failed to find effect with type Booster1 for item Pear"));
}

TEST_F(DroppingTest, NothingDropsDuringTheStartDelay)
{
    Load();
    ASSERT_TRUE(RunUntil(Held));
    Tap(ScreenAt(0));
    EXPECT_EQ(CountLogged("Level Activated!"), 0);

    // Nor does a finger that comes down now and lifts afterwards.
    World::Get<InputFeed>().FingerDown(0, ScreenAt(0));
    // The level activates while the finger is still down. A press from before that does not count,
    // so lifting the finger drops nothing.
    Run(1);
    EXPECT_EQ(CountLogged("Level Activated!"), 1);
    World::Get<InputFeed>().FingerUp(0);
    Step();
    EXPECT_THAT(Field(), IsEmpty());
}

TEST_F(DroppingTest, ADragMovesTheFruitAsFarAsTheFingerAndKeepsItInsideTheCrate)
{
    Start();
    const GameItem* first = Held();
    Drag(ScreenAt(-2), ScreenAt(-0.5f));
    // The finger goes 1.5 to the right, from -2 to -0.5, so the fruit goes from 0 to 1.5 and not
    // to where the finger is.
    EXPECT_NEAR(first->GetTransform().Position().x, 1.5f, 0.01f);
    EXPECT_LE(first->Rigidbody()->Velocity().y, -5);
    EXPECT_FALSE(InLevel("Aim").IsActive());
    Run(0.4);
    EXPECT_EQ(Held(), nullptr);

    ASSERT_TRUE(RunUntil(Held));
    const GameItem* second = Held();
    EXPECT_TRUE(IsNear(second->GetTransform().Position(), {1.5f, 9, 0}, 0.01f));
    Drag(ScreenAt(4), ScreenAt(-4));
    // A drag of -8 from 1.5 would end at -6.5; the fruit is held at -2.7 instead, and the aim goes
    // with it.
    EXPECT_NEAR(second->GetTransform().Position().x, -2.7f, 0.01f);
    EXPECT_NEAR(InLevel("Aim").GetTransform().Position().x, -2.7f, 0.01f);
}

TEST_F(DroppingTest, ATapGlidesTheFruitThereAndASecondTapDuringTheGlideIsIgnored)
{
    Start("LevelInstaller: {itemsSettings: {itemMoveSpeed: 2}}");
    const GameItem* item = Held();
    Tap(ScreenAt(4));
    Tap(ScreenAt(-2));
    EXPECT_EQ(Held(), item);

    Run(3);
    EXPECT_THAT(Field(), ElementsAre(Cherry));
    EXPECT_TRUE(IsNear(item->GetTransform().Position(), {2.7f, 0.3f, 0}, 0.05f)) << "as far as the wall allows";
}

TEST_F(DroppingTest, ADroppedFruitSoundsItsLandingOnceAndAMergedOneNever)
{
    Start();
    for (int drop = 0; drop < 2; ++drop) {
        Tap(ScreenAt(0));
        Run(2);
        // The second cherry falls on the first and merges, so neither it nor the new strawberry
        // adds a sound.
        EXPECT_EQ(CountLogged("Play LandSmall1"), 1);
    }
    EXPECT_THAT(Field(), ElementsAre(Strawberry));
}

TEST_F(DroppingTest, ThePreviewShowsTheFruitThatComesNext)
{
    Start(
        R"(LevelInstaller: {spawningSettings: {items: [{itemId: Cherry, spawnChance: 1}, {itemId: Grapes, spawnChance: 1}]}})");
    const auto colors = Assets::Load<ItemsColors>("Match/Colors");
    for (int drop = 0; drop < 6; ++drop) {
        // Read before the tap, as the preview moves on once its fruit is in hand.
        const auto previewed = At("Hud/Preview").Get<Image>().GetSprite();
        Tap(ScreenAt(static_cast<float>(drop) - 2.5f));
        Run(1);
        EXPECT_EQ(colors->GetSprite(Held()->GetItemId()), previewed);
    }
}

TEST_F(DroppingTest, TheAimLineReachesDownToWhatLiesBelow)
{
    Start();
    const SpriteRenderer& beam = InLevel("Aim/Beam").Get<SpriteRenderer>();
    EXPECT_NEAR(beam.Size().y, 8, 0.01f);
    EXPECT_EQ(beam.GetColor(), (Color{1, 0, 0, 1}));

    Put(Grapes, 0);
    Run(1.5);
    // The beam's upper end is at height 8. The grapes reach up to 1, which leaves 7, with the
    // middle at 1 + 3.5 = 4.5.
    EXPECT_NEAR(beam.Size().y, 7, 0.05f);
    EXPECT_NEAR(beam.GetTransform().Position().y, 4.5f, 0.05f);
    EXPECT_GE(InLevel("Aim/Dashes").GetTransform().LocalPosition().y, -1);
}

TEST_F(MergingTest, TheLowerFruitGoesAtOnceAndTheUpperMakesWayForTheNewOne)
{
    Start("LevelInstaller: {mergingSettings: {newItemSpawnPosition: 2}}");
    const GameItem& lower = Put(Cherry, 1, 0.3f);
    const GameItem& upper = Put(Cherry, 1, 2);
    // The pair does not leave in one step: the lower fruit is released first, and the upper stays
    // up to 0.15 seconds more.
    ASSERT_TRUE(RunUntil([&] { return !lower.Owner().IsActive(); }));
    EXPECT_TRUE(upper.Owner().IsActive());

    ASSERT_TRUE(RunUntil([&] { return !upper.Owner().IsActive(); }, 0.15));
    EXPECT_THAT(Field(), IsEmpty()) << "the new fruit is still growing";
    const auto effects = AllInLevel<ItemEffectMerge>();
    ASSERT_EQ(effects.size(), 1U);
    // The effect sits where the lower fruit lay, not halfway between the two.
    EXPECT_TRUE(IsNear(effects[0]->GetTransform().Position(), {1, 0.3f, 0}, 0.05f));
    EXPECT_EQ(effects[0]->Owner().Get<SpriteRenderer>().GetColor(), (Color{0, 1, 0, 1}));

    Run(1.1);
    EXPECT_THAT(Field(), ElementsAre(Strawberry));
    EXPECT_EQ(Service<ILevelFillingTracker>().TrackedItems().size(), 1U);
    EXPECT_THAT(AllInLevel<ItemEffectMerge>(), IsEmpty());
}

TEST_F(MergingTest, OfThreeTouchingFruitOnlyTwoMergeAndTheLastKindNever)
{
    Start();
    // Grapes are about 1 wide, so at 0.95 apart they touch; they stay two because they do not
    // merge any further.
    for (const float x : {-2.6f, -1.65f})
        Put(Grapes, x);
    // Cherries are about 0.6 wide and stand 0.55 apart, so the middle one touches both neighbours
    // but can merge with just one.
    for (const float x : {1.0f, 1.55f, 2.1f})
        Put(Cherry, x, 0.3f);
    Run(2);
    EXPECT_THAT(Field(), ElementsAre(Grapes, Grapes, Cherry, Strawberry));
}

TEST_F(MergingTest, DifferentKindsAreExaminedOnceWhileBothStayAndTheirContactsAreThinned)
{
    Start();
    IItemsMerger& merger = Service<IItemsMerger>();
    // Taking a fruit out of the merger and handing it back makes it owe a landing sound again, and
    // that sound then gives away its next examination.
    const auto oweLandingSound = [&](GameItem& item) {
        merger.RemoveItem(item);
        Step();
        item.ActivateInteraction();
        merger.ProcessItem(&item, false);
    };
    GameItem& lower = Put(Strawberry, 0, 2);
    oweLandingSound(lower);
    lower.Rigidbody()->SetKinematic(true);
    GameItem& upper = Put(Cherry, 0, 2.7f);

    // Each examination of the pair makes a sound that is owed, the upper fruit's before the lower's.
    for (const int sounds : {1, 2}) {
        oweLandingSound(upper);
        int contacts = 0;
        upper.Owner().Get<MergeableItem>().ItemCollided.Subscribe(&upper, [&](GameItem&, int) { ++contacts; });
        Run(1);
        upper.Owner().Get<MergeableItem>().ItemCollided.Clear();
        // The lower fruit's sound stays owed throughout. Were the pair examined twice in one
        // round, that sound would come too and the count would run ahead. Putting the upper fruit
        // back allows one new examination, so the second round ends at 2.
        EXPECT_EQ(CountLogged("Play LandSmall1"), sounds);
        EXPECT_NEAR(contacts, 10, 2);
    }
    EXPECT_THAT(Field(), ElementsAre(Strawberry, Cherry));
}

TEST_F(MergingTest, AMergedFruitMergesOnAndMakesACombo)
{
    Start();
    Put(Strawberry, 0, 0.4f);
    Put(Cherry, 0, 1.1f);
    Put(Cherry, 0, 1.6f);
    Run(2);
    EXPECT_THAT(Field(), ElementsAre(Grapes));
    // Two cherries make a strawberry, which merges with the one already there: two merges in a
    // row, so a combo of 2.
    EXPECT_EQ(CountLogged("Playing combo: 2"), 1);
}

TEST_F(MergingTest, AMergeIntoAKindWithoutATemplateEndsThere)
{
    Start("LevelInstaller: {mergingSettings: {mergeSettings: [{mergeFrom: Cherry, mergeTo: Melon}]}}");
    Put(Cherry, 0);
    Put(Cherry, 0.5f);
    Run(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to spawn item for id Melon"));
    EXPECT_THAT(Field(), IsEmpty());
}

TEST_F(MergingTest, StartItemsMergeAndJoinThePool)
{
    Start("", R"(Items: {children: {A: {extends: Match/Cherry, position: [0, 0.3, 7]},
                                    B: {extends: Match/Cherry, position: [0, 1, 0]}}})");
    // A starts at depth 7 and B at 0, so they can meet only if start items are brought into the
    // same plane.
    EXPECT_THAT(Field(), ElementsAre(Strawberry));
    // Ten cherries made for the pool, less the held one, plus the two from the level: 10 - 1 + 2 =
    // 11.
    EXPECT_EQ(Service<IItemsPool>().PooledItems().at(Cherry).size(), 11U);
}

TEST_F(MergingTest, DestroyingFruitThatHasJustMergedDoesNotPoolItTwice)
{
    Start();
    GameItem& lower = Put(Cherry, 0, 0.3f);
    GameItem& upper = Put(Cherry, 0, 0.8f);
    // Stops in the short gap where the pair is off the field and the new fruit is not on it yet.
    ASSERT_TRUE(RunUntil([] { return Field().empty(); }, 0.1));
    Service<IItemsSystem>().DestroyItem(lower);
    Service<IItemsSystem>().DestroyItem(upper);
    Run(1);
    EXPECT_THAT(Field(), ElementsAre(Strawberry));
    // Pooling either fruit a second time would push this number above 9.
    EXPECT_EQ(Service<IItemsPool>().PooledItems().at(Cherry).size(), 9U) << "all but the held one";
}

TEST_F(MergingTest, MisuseOfTheMergerIsReported)
{
    Start();
    IItemsMerger& merger = Service<IItemsMerger>();
    GameItem& onField = Put(Grapes, 0);
    merger.ProcessItem(nullptr, true);
    merger.ProcessItem(&onField, true);
    // The held fruit has not been handed to the merger, so each of these calls on it is refused.
    merger.RemoveItem(*Held());
    EXPECT_FALSE(merger.TryPickItem(*Held()));
    EXPECT_FALSE(merger.TryUpgradeItem(*Held()));

    EXPECT_THAT(TakeErrors(),
                ElementsAre("Can't process null item!",
                            "Trying to process item " + std::to_string(onField.InstanceId()) + " second time!",
                            "Trying to remove non mergable item.", "Trying to pick non mergable item.",
                            "Failed to force merge item.Cherry"));
    // While the fruit is invisible the merger will not give it up; once it is visible again, the
    // unknown cell is what stops the pick.
    onField.SetIsVisible(false);
    EXPECT_EQ(Service<IItemsSystem>().PickItem(onField, Vec2Int{0, 0}, {}).GetResult().Error(),
              "Failed to pick item from merger " + std::to_string(onField.InstanceId()));
    onField.SetVisible();
    EXPECT_EQ(Service<IItemsSystem>().PickItem(onField, Vec2Int{7, 1}, {}).GetResult().Error(),
              "Failed to find item cell (7, 1)");
}

TEST_F(MergingTest, TheComboWindowSlidesAndOnlyListedCountsShow)
{
    Start();
    struct Case {
        double SecondsAfterLast;
        int ShownTwos;
        int ShownFours;
    };
    // Each merge within the window renews it: the first four span 2.7 seconds and still count up
    // to 4. A gap of 1.1 starts over, so the last two make a new 2. A count of 3 is not listed and
    // shows nothing.
    for (const Case& merge : {Case{0, 0, 0}, {0.9, 1, 0}, {0.9, 1, 0}, {0.9, 1, 1}, {1.1, 1, 1}, {0.1, 2, 1}}) {
        Run(merge.SecondsAfterLast);
        Service<IItemsComboTracker>().TrackItemsMerge(Grapes, {});
        EXPECT_EQ(CountLogged("Playing combo: 2"), merge.ShownTwos);
        EXPECT_EQ(CountLogged("Playing combo: 4"), merge.ShownFours);
    }

    std::vector<std::string> words;
    for (const WorldLabel* label : AllInLevel<WorldLabel>())
        words.push_back(label->Text());
    EXPECT_THAT(words, ElementsAre("Nice", "Great", "Nice"));
}

} // namespace
} // namespace Tests
