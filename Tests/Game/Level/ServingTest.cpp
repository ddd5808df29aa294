/*
 * Plays whole levels of the match game and checks how dropped fruit reaches the customers who
 * ordered it, and how a level ends. Each test builds its level from YAML text, drops fruit by
 * tapping the screen or puts it in directly, and lets game time run. Results are read from the
 * field, the queued customers, the router's reservations, the UI state and the log. The setup has
 * to come before any service is used, because the services belong to the level that it loads.
 */
#include "Tests/Game/Level/MatchTest.h"

#include "Game/Scripts/Core/Singleton.h"
#include "Game/Scripts/Items/Core/ItemsColors.h"
#include "Game/Scripts/Level/ILevelAdapter.h"
#include "Game/Scripts/Level/ILevelFillingTracker.h"
#include "Game/Scripts/Level/ILevelRouter.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using enum ItemId;
using testing::ElementsAre;
using testing::IsEmpty;

using ServingTest = MatchTest;

TEST_F(ServingTest, TapsAloneServeEveryoneAndWin)
{
    Start(Customers(R"({getherableItems: [Strawberry], itemsAmount: 2, spawnCell: [1, 0]},
                       {getherableItems: [Strawberry], itemsAmount: 1, spawnCell: [1, 1]})"));
    const std::vector<Ref<GameCharacter>> customers{Queued(0), Queued(1)};
    // Two customers order 2 + 1 = 3 strawberries. The check comes before each tap, so the last one
    // follows five drops and 7.5 seconds, and the level has to be still open even then.
    for (int drop = 0; drop < 6; ++drop) {
        EXPECT_FALSE(CurLevel().HasEnded());
        Tap(ScreenAt(1));
        Run(1.5);
    }

    ASSERT_TRUE(RunUntil([] { return State() == UIState::Finish; }));
    EXPECT_EQ(CountLogged("Level finished!!!"), 1);
    EXPECT_FALSE(Service<IDropController>().IsDroppingEnabled());
    EXPECT_FALSE(At("Hud/Preview").IsActive());
    for (const Ref<GameCharacter>& customer : customers)
        EXPECT_EQ(std::ssize(CarriedBy(*customer)), customer->TargetAmount());

    // The listener is added only after the win, so it fails the test if the Lose below is still
    // passed on once the level has finished.
    Service<ILevelAdapter>().LevelLose.Subscribe(&CurLevel(), [] { ADD_FAILURE() << "the level ended twice"; });
    Service<ILevelAdapter>().Lose();
}

TEST_F(ServingTest, TheClockEndsALevelWhoseCustomerIsNotServed)
{
    // One grape is dropped, so the order stays open and the clock decides: it runs for 3 and the
    // wait allows 4.
    Start(Customers("{getherableItems: [Grapes], itemsAmount: 1}") + ", Level: {timerSeconds: 3}");
    Tap(ScreenAt(0));
    EXPECT_TRUE(RunUntil([] { return State() == UIState::Lose; }, 4));
    EXPECT_EQ(CountLogged("LOSE!"), 0);
}

TEST_F(ServingTest, OnlyTheVeryFirstLevelHidesThePreviewTheLineAndTheBar)
{
    Load();
    // Both passes start the same level and differ only in the saved index, so that index alone has
    // to decide what is visible: 0 hides all three elements and 1 shows them.
    for (const int savedIndex : {0, 1}) {
        Flow().StartByIndex(ENDLESS);
        Saved().SetLevelIndex(savedIndex);
        Run(1);
        for (const char* path : {"Hud/Preview", "Hud/MergeLine", "Hud/Bar"})
            EXPECT_EQ(At(path).IsActive(), savedIndex > 0) << path;
    }
}

TEST_F(ServingTest, StartItemsAreServedOnlyAfterTheStartDelay)
{
    Load(Customers("{getherableItems: [Grapes], itemsAmount: 1}"),
         "Items: {children: {A: {extends: Match/Grapes, position: [0, 0.5, 0]}}}");
    // At 0.4 seconds the start delay is not over, so the grape placed by the level itself still
    // lies in the field although a customer wants it.
    Run(0.4);
    EXPECT_THAT(Field(), ElementsAre(Grapes));
    EXPECT_TRUE(RunUntil([] { return State() == UIState::Finish; }));
}

TEST_F(ServingTest, ACustomerAtTheCounterTakesOnlyItsKindAndKeepsTheLevelOpen)
{
    Start(Customers(R"({getherableItems: [Grapes], itemsAmount: 2},
                       {getherableItems: [Cherry], itemsAmount: 1, spawnCell: [1, 0]})"));
    Put(Grapes, -2);
    Put(Strawberry, 0);
    Put(Cherry, 2);
    Run(3);
    // The cherry customer is complete and the grape customer has 1 of 2. The strawberry was
    // ordered by neither, so it alone remains, and the missing grape keeps the level open.
    EXPECT_THAT(Field(), ElementsAre(Strawberry));
    EXPECT_FALSE(CurLevel().HasEnded());

    Put(Grapes, -2);
    EXPECT_TRUE(RunUntil([] { return CurLevel().HasEnded(); }));
}

TEST_F(ServingTest, APickedFruitFliesInAnArcToTheWaitingPlaceOfItsCell)
{
    Start("LevelInstaller: {itemsSettings: {itemPickSpeed: 1, pickingMovementCurveSize: 3}}");
    GameItem& item = Put(Grapes, -1, 4);
    const Transform& fruit = item.GetTransform();
    auto flight = Service<IItemsSystem>().PickItem(item, Vec2Int{1, 0}, {});
    // A picked fruit leaves the field and the filling tracker at once, not when its flight ends.
    EXPECT_THAT(Field(), IsEmpty());
    EXPECT_TRUE(Service<ILevelFillingTracker>().TrackedItems().empty());

    Run(0.5 - FRAME_SECONDS);
    // The fruit started at height 4 and is there again in the middle of its flight, 2 above the
    // straight line, and has also swung out to -1.5 in depth.
    EXPECT_TRUE(IsNear(fruit.Position(), {0, 4, -1.5f})) << "a straight line would be down to 2";
    EXPECT_TRUE(IsNear(fruit.Euler(), {0, 0, 40}, 0.1f));

    // With the time before, this makes nearly 1.1 seconds, enough for the flight to be over and
    // its result to be set.
    Run(0.6);
    EXPECT_TRUE(flight.GetResult().IsValue());
    EXPECT_TRUE(IsNear(fruit.Position(), InLevel("Right").GetTransform().Position()));
}

TEST_F(ServingTest, FruitThatLiesTooHighIsNotTaken)
{
    Start(Customers("{getherableItems: [Grapes], itemsAmount: 1}"));
    const GameItem& item = Put(Grapes, 0, 5);
    ASSERT_TRUE(RunUntil([&] { return item.IsPicked(); }));
    // The fruit starts at 5 and the wait stops once it is picked, so the height read here is where
    // it was taken: between 2.5 and 3.1.
    EXPECT_NEAR(item.GetTransform().Position().y, 2.8f, 0.3f);
}

TEST_F(ServingTest, ACustomerWhoArrivesBeforeItsFruitLeavesRoomForIt)
{
    Start(Customers("{getherableItems: [Grapes], itemsAmount: 2}", "itemsSettings: {itemPickSpeed: 0.4}"));
    const GameCharacter& customer = Queued(0);
    GameItem& calling = Put(Grapes, -2);
    GameItem& reserved = Put(Grapes, 0);
    Put(Grapes, 2);

    // The customer counts as finished while ordered fruit is still in the air: shortly afterwards
    // it holds 1 of 2, and the second arrives only during the long run below.
    ASSERT_TRUE(RunUntil([&] { return customer.IsFinished(); }, 2));
    Run(0.2);
    EXPECT_EQ(customer.CurrentAmount(), 1);
    EXPECT_THAT(Service<ILevelRouter>().Reservations(), IsEmpty()) << "the third fruit is free for others already";
    Run(6);
    EXPECT_EQ(customer.CurrentAmount(), 2);
    // Fruit is listed in the order of arrival, not of dropping: the grape put in second comes
    // first.
    EXPECT_THAT(CarriedBy(customer), ElementsAre(&reserved, &calling));
    EXPECT_TRUE(IsNear(calling.GetTransform().LocalPosition(), {}));
    EXPECT_TRUE(IsNear(calling.GetTransform().LocalScale(), Vec3{0.25f}));
    EXPECT_THAT(Field(), ElementsAre(Grapes));
    EXPECT_THAT(Service<ILevelRouter>().Reservations(), IsEmpty());
}

TEST_F(ServingTest, FruitReservedBeyondAnOrderGoesToTheNextCustomer)
{
    Start(Customers(
        "{getherableItems: [Grapes], itemsAmount: 2}, {getherableItems: [Grapes], itemsAmount: 2, spawnCell: [0, 1]}"));
    // Both orders together need 2 + 2 = 4 grapes, so the win requires every one of them. They lie
    // 1.6 apart, since a merge would leave too few.
    for (const float x : {-2.4f, -0.8f, 0.8f, 2.4f})
        Put(Grapes, x);
    EXPECT_TRUE(RunUntil([] { return State() == UIState::Finish; }));
    EXPECT_THAT(Field(), IsEmpty());
}

TEST_F(ServingTest, AReservationEndsWhenItsFruitMergesOrIsUpgradedOrDestroyed)
{
    Start(Customers("{getherableItems: [Cherry], itemsAmount: 2}"));
    // The reference is taken before any cherry exists and read after each change, so it has to
    // show the router's live collection.
    const auto& reservations = Service<ILevelRouter>().Reservations();
    Put(Cherry, -2);
    const GameItem& merging = Put(Cherry, 0);
    GameItem& smashed = Put(Cherry, 2);
    GameItem& upgraded = Put(Cherry, -1);
    Step(4);
    // All four cherries are reserved although the order is for 2, so reservations may exceed an
    // order.
    ASSERT_EQ(reservations.size(), 4U);

    // This cherry lands half a unit from the one at 0 so that the two merge, while the other two
    // fruits lose their reservations through direct calls.
    Put(Cherry, 0.5f);
    Service<IItemsSystem>().DestroyItem(smashed);
    Service<IItemsSystem>().UpgradeItem(upgraded);
    Step(2);
    EXPECT_FALSE(reservations.contains(merging.InstanceId()));
    EXPECT_FALSE(reservations.contains(smashed.InstanceId()));
    EXPECT_FALSE(reservations.contains(upgraded.InstanceId()));
}

TEST_F(ServingTest, ALevelCanBeReplacedAtAnyMomentWithoutATrace)
{
    Load(Customers(
        R"({getherableItems: [Grapes], itemsAmount: 2}, {getherableItems: [Cherry], itemsAmount: 9, spawnCell: [0, 2]},
                      {getherableItems: [Grapes], itemsAmount: 9, spawnCell: [0, 1]})"));
    // Counted once after loading. Each replaced level has to bring the number of root objects back
    // to this value, so anything left behind shows up as a difference.
    const std::size_t roots = World::Current().Roots().size();
    for (int frames = 0; frames < 130; frames += 3) {
        SCOPED_TRACE(frames);
        // The interfaces are cast to Object so that a Ref can follow them. Both Refs have to turn
        // empty once the old level is gone.
        const Ref<const Object> router = dynamic_cast<const Object*>(&Service<ILevelRouter>());
        const Ref<const Object> items = dynamic_cast<const Object*>(&Service<IItemsSystem>());
        Put(Grapes, -2);
        Put(Strawberry, 0);
        Put(Strawberry, 0, 4);
        // There is one tap for every two counted frames, so 3 gives 2 taps and 129 gives 65. Each
        // pass thus replaces the level at a later moment of play.
        for (int frame = 0; frame < frames; frame += 2)
            Tap(ScreenAt(2));

        Flow().StartByIndex(ENDLESS);
        Step(3);
        ASSERT_THAT(TakeErrors(), IsEmpty());
        ASSERT_FALSE(router || items);
        ASSERT_EQ(World::Current().Roots().size(), roots);
        // The old level's end must not clear the singleton that the new level has set up.
        ASSERT_TRUE(Game::Scripts::Core::Singleton<ItemsColors>::Instance());
    }
}

TEST_F(ServingTest, ALevelWithoutItsSettingsSaysSoAndIsNeverStarted)
{
    Load("LevelInstaller: {itemsSettings: ~}");
    EXPECT_THAT(TakeErrors(), testing::Contains("Trying to register NULL as implementation of ItemsSettings"));
    // Without a pool root the installer has stopped at the missing settings, before it built
    // anything for the items.
    EXPECT_EQ(World::Current().FindObject("GameItemsPoolRoot"), nullptr);
    // The level object exists in spite of the error, so it is switched off before another frame
    // can run it.
    Flow().CurLevel()->Owner().SetActive(false);
}

} // namespace
} // namespace Tests
