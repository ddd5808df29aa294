/*
 * Drives the queue of customers through its services and checks who stands where, who can be
 * called and what each one shows. A test describes customers and grid as text, starts a level with
 * it, sends somebody off by item kind and lets simulated time run before it looks. The refill
 * tests turn a small drawing into such a setup, send the marked customer off and draw the queue
 * again from the characters' cells. Faults in a setup are read back through TakeErrors, while a
 * refused call carries its error in its result.
 */
#include "Tests/Game/Level/MatchTest.h"

#include "Game/Scripts/Characters/CharactersSpawning/ICharactersSpawner.h"
#include "Game/Scripts/Characters/Core/ICharactersSystem.h"
#include "Game/Scripts/Items/Core/ItemsColors.h"

#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Text/WorldLabel.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace Tests {
namespace {

using namespace Engine;
using enum ItemId;
using testing::ElementsAre;

class QueueTest : public MatchTest {
protected:
    // Unwraps the result, so it is for picks that must succeed; tests of a refusal call
    // TryPickItem themselves and read Error().
    static Ref<GameCharacter> Send(ItemId kind)
    {
        return Service<ICharactersSystem>().TryPickItem(kind, {}).GetResult().Value();
    }
};

/// Queues are drawn row by row from the front: '*' is sent off, a letter stays, '.' is empty and '#' a hole.
struct Refill {
    // Becomes the suffix of the test's name through PrintTo, so it must be unique and use only
    // characters that GoogleTest accepts in names.
    std::string Name;
    std::string Before;
    std::vector<std::string> After; ///< One of these.
};

void PrintTo(const Refill& refill, std::ostream* out)
{
    *out << refill.Name;
}

class RefillTest : public QueueTest, public testing::WithParamInterface<Refill> {
protected:
    // Three cells plus the '/' after them, so an index splits into column and row: in
    // "a*b/cde/.f." the f has index 9, which gives column 9 % 4 = 1 and row 9 / 4 = 2.
    static constexpr int STRIDE = 4;

    /// A customer's letter is the amount that it wants.
    void Build(const std::string& picture)
    {
        std::string customers;
        std::string holes;
        for (int index = 0; index < std::ssize(picture); ++index) {
            const char mark = picture[index];
            const std::string cell = fmt::format("[{}, {}]", index % STRIDE, index / STRIDE);
            // Only '*' wants Cherry, so a single Cherry pick finds the marked customer. The amount
            // is the character code, 97 for 'a', from which the test later recognises who stands
            // in a cell.
            if (mark == '#')
                holes += cell + ",";
            else if (mark != '.' && mark != '/')
                customers += fmt::format("{{getherableItems: [{}], itemsAmount: {}, spawnCell: {}}},",
                                         mark == '*' ? "Cherry" : "Grapes", int{mark}, cell);
        }
        Start(Customers(customers) + ", CharactersLocation: {holes: [" + holes + "]}");
    }
};

TEST_P(RefillTest, ClosesTheGap)
{
    Build(GetParam().Before);
    Send(Cherry);
    Run(2);

    // Holes come back as '.' too. No expected picture contains a '*', so the customer sent off has
    // to be gone from the list.
    std::string picture = ".../.../...";
    for (const Ref<GameCharacter>& customer : Service<ICharactersMovement>().GetCharacters()) {
        const Vec2Int cell = customer->Cell()->CellPosition;
        picture[cell.y * STRIDE + cell.x] = static_cast<char>(customer->TargetAmount());
        // Columns 0 to 2 stand at x = -1 to 1 and each row further back lies one unit lower in z,
        // so cell (2, 1) is at (1, 0, -6).
        EXPECT_TRUE(IsNear(customer->GetTransform().Position(), {cell.x - 1, 0, -5 - cell.y}, 0.06f));
        EXPECT_FALSE(customer->IsMoving());
        EXPECT_TRUE(IsNear(customer->GetTransform().Forward(), Axis::FORWARD));
    }
    EXPECT_THAT(GetParam().After, testing::Contains(picture));
}

// In FromBehindFirst d steps up into the gap and f follows into d's cell, while the neighbours a
// and b stay. SideOnlyFromBehindAHole lets c move aside because a hole blocks its way ahead; where
// that cell is merely empty, as in NoSideWithAWayForward, c stays put. DiagonalLast has nobody
// straight behind or beside the gap, so a cuts across and b does the same into a's old cell.
INSTANTIATE_TEST_SUITE_P(Preference, RefillTest,
                         testing::Values(Refill{"FromBehindFirst", "a*b/cde/.f.", {"adb/cfe/..."}},
                                         Refill{"SideBeforeDiagonal", "a*./..b/...", {".a./..b/..."}},
                                         Refill{"EitherSide", "a*b/.../...", {".ab/.../...", "ab./.../..."}},
                                         Refill{"SideOnlyFromBehindAHole", ".*#/abc/...", {".b./ac./..."}},
                                         Refill{"NoSideWithAWayForward", ".*./abc/...", {".b./a.c/..."}},
                                         Refill{"DiagonalLast", ".*./a../.b.", {".a./b../..."}}),
                         testing::PrintToStringParamName());

TEST_F(QueueTest, RandomCustomersFillTheRowsAroundPlacedOnesAndEntriesWithoutKindsAreSkipped)
{
    // Both entries without getherableItems cost one error each, and the one meant for [0, 0]
    // leaves that cell free for a random customer.
    Start(R"(LevelInstaller: {charactersSettings: {
        randomCharactersSettings: [{charactersAmount: 2}, {getherableItems: [Cherry], itemsAmount: 1, charactersAmount: 3}],
        placedCharactersSettings: [{spawnCell: [0, 0]}, {getherableItems: [Grapes], itemsAmount: 1, spawnCell: [1, 0]}]}})");
    EXPECT_THAT(TakeErrors(), ElementsAre("Gether items not setuped!", "Gether items not setuped!"));

    std::vector<Vec2Int> randomCells;
    for (const Ref<GameCharacter>& customer : Service<ICharactersMovement>().GetCharacters()) {
        if (customer->CharacterTarget() == Cherry)
            randomCells.push_back(customer->Cell()->CellPosition);
    }
    // The order counts: row 0 fills before row 1, and (1, 0) is skipped because the Grapes
    // customer stands there.
    EXPECT_THAT(randomCells, ElementsAre(Vec2Int{0, 0}, Vec2Int{2, 0}, Vec2Int{0, 1}));
    EXPECT_EQ(Service<ICharactersSystem>().GetReadyToPickCharacters().size(), 3U);
}

TEST_F(QueueTest, TheOrderOfTheCustomersIsDrawn)
{
    Start(Customers("{getherableItems: [Cherry]}, {getherableItems: [Grapes], spawnCell: [1, 0]}"));
    std::set<ItemId> firstWishes;
    // The order is random, so one draw proves nothing. If both orders are equally likely, 20 draws
    // miss one of them with a chance of 2 / 2^20, about one in 500,000.
    for (int draw = 0; draw < 20; ++draw)
        firstWishes.insert(Service<ICharactersSpawner>().CreateCharacters().front()->CharacterTarget());
    EXPECT_THAT(firstWishes, ElementsAre(Cherry, Grapes));
}

TEST_F(QueueTest, OnlyTheFrontRowIsCalledAndTheNextStepsUpAfterAMoment)
{
    Start(Customers(R"({getherableItems: [Cherry], itemsAmount: 1}, {getherableItems: [Strawberry], spawnCell: [1, 0]},
                       {getherableItems: [Grapes], itemsAmount: 1, spawnCell: [0, 1]})"));
    ICharactersSystem& customers = Service<ICharactersSystem>();
    // The Strawberry entry names no itemsAmount and counts as filled from the start. It keeps its
    // place at (1, 0), so the only gap is the one that Cherry leaves right in front of Grapes.
    EXPECT_EQ(customers.TryPickItem(Strawberry, {}).GetResult().Error(), "Character already filled.");

    Send(Cherry);
    Run(0.05);
    EXPECT_FALSE(customers.CanPickItem(Grapes));
    Run(0.1);
    EXPECT_TRUE(customers.CanPickItem(Grapes)) << "although it is still walking";
}

TEST_F(QueueTest, TooManyCustomersForTheGridPlaceNobody)
{
    Start("LevelInstaller: {charactersSettings: {randomCharactersSettings: [{getherableItems: [Cherry], "
          "charactersAmount: 10}]}}");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Failed to spawn characters! Location cells count is lower then characters count!"));
    // The failure is all or nothing: not even as many customers as would fit are placed.
    EXPECT_TRUE(Service<ICharactersMovement>().GetCharacters().empty());
}

TEST_F(QueueTest, CustomersWhoGotNoPlaceArePassedOver)
{
    // Three cells are enough for the check on their count, but rowsCount 1 leaves only (0, 0) to
    // use. One random Cherry takes it, the other falls to row 1 and is refused, and Grapes asks
    // for (1, 0), which this grid does not have.
    Start(R"(CharactersLocation: {run: [], rowsCount: 1, location: [{cellPosition: [0, 0], cellObject: Queue},
                {cellPosition: [0, 1], cellObject: Queue}, {cellPosition: [0, 2], cellObject: Queue}]},
             LevelInstaller: {charactersSettings: {
                randomCharactersSettings: [{getherableItems: [Cherry], itemsAmount: 1, charactersAmount: 2}],
                placedCharactersSettings: [{getherableItems: [Grapes], itemsAmount: 1, spawnCell: [1, 0]}]}})");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Failed to place character in (1, 0)", "Failed to spawn characters to ROW 1 Overlimit!"));

    ICharactersSystem& customers = Service<ICharactersSystem>();
    EXPECT_EQ(customers.GetReadyToPickCharacters().size(), 1U);
    EXPECT_EQ(customers.TryPickItem(Grapes, {}).GetResult().Error(), "Failed to move character for Grapes");
    Send(Cherry);
    Run(1);
    EXPECT_FALSE(customers.CanPickItem(Cherry));
}

TEST_F(QueueTest, EachPickingCellHoldsOneCustomerAndHasItsOwnExit)
{
    Start("LevelInstaller: {charactersSettings: {randomCharactersSettings: [{getherableItems: [Cherry], itemsAmount: "
          "1, charactersAmount: 3}]}}");
    ICharactersMovement& movement = Service<ICharactersMovement>();
    const Ref<GameCharacter> left = Send(Cherry);
    const Ref<GameCharacter> right = Send(Cherry);
    // A third customer still wants Cherry, so the refusal comes from both picking cells being
    // taken.
    EXPECT_FALSE(movement.CanMoveCharacter(Cherry));
    EXPECT_EQ(movement.MoveCharacterAway(left, {}).GetResult().Error(), "Character is not finisher!");

    Run(2);
    movement.MoveCharacterAway(left, {}).Forget();
    movement.MoveCharacterAway(right, {}).Forget();
    // Checked before any time passes: a cell is free as soon as its customer is told to leave, not
    // once the exit is reached.
    EXPECT_TRUE(movement.CanMoveCharacter(Cherry));
    Run(2);
    EXPECT_NEAR(left->GetTransform().Position().x, -5, 0.06f);
    EXPECT_NEAR(right->GetTransform().Position().x, 5, 0.06f);
    EXPECT_FALSE(left->Owner().IsActive());
}

TEST_F(QueueTest, ANewWalkCancelsTheOldOne)
{
    Start(Customers("{getherableItems: [Cherry], itemsAmount: 1}"));
    GameCharacter& customer = Queued(0);
    customer.MoveTo({.CellObject = InLevel("Left")}, false, {}, nullptr).Forget();
    // Copied so that the first walk's outcome can still be read after the second MoveTo; the
    // customer's own source then stands for the new walk, which succeeds.
    const CompletionSource first = *customer.MovementTaskSource();
    Step(5);
    customer.MoveTo({.CellObject = InLevel("RightExit")}, false, {}, nullptr).Forget();
    Step(5);
    EXPECT_TRUE(first.IsCompleted() && !first.HasSucceeded());

    ASSERT_TRUE(RunUntil([&] { return !customer.IsMoving(); }));
    EXPECT_TRUE(customer.MovementTaskSource()->HasSucceeded());
    EXPECT_NEAR(customer.GetTransform().Position().x, 5, 0.06f);
}

TEST_F(QueueTest, ACustomerStepsWhileItWalksEvenStraightAfterBeingPlacedAndLiftsItsArmsToCarry)
{
    Start(Customers("{getherableItems: [Cherry], itemsAmount: 1}"));
    GameCharacter& customer = Queued(0);
    const auto isAnimated = [&](const char* part) {
        return customer.Owner().FindChild(part)->GetTransform().LocalScale().x > 1;
    };
    EXPECT_EQ(customer.AmountLabel()->Text(), "") << "a single fruit needs no number";

    customer.MoveTo({.CellObject = InLevel("Left")}, true, {}, nullptr).Forget();
    customer.MoveTo({.CellObject = InLevel("RightExit")}, false, {}, nullptr).Forget();
    Run(0.5);
    EXPECT_TRUE(isAnimated("Feet"));
    EXPECT_FALSE(isAnimated("Arms"));

    // Called for its side effect: asking for the item root is what raises the arms.
    customer.GetItemRoot();
    Run(2);
    EXPECT_FALSE(isAnimated("Feet"));
    EXPECT_TRUE(isAnimated("Arms"));
}

TEST_F(QueueTest, AnIncognitoCustomerShowsItsWishOnReachingTheFrontRow)
{
    Start(Customers(R"({getherableItems: [Cherry], itemsAmount: 1, spawnCell: [0, 0]},
                       {getherableItems: [Grapes], itemsAmount: 1, spawnCell: [0, 1], characterType: Incognito})"));
    const auto colors = Assets::Load<ItemsColors>("Match/Colors");
    EXPECT_EQ(Send(Cherry)->GetMeshRenderer()->GetMaterial(), colors->GetMaterial(Cherry));

    const MeshRenderer& body = *Queued(0).GetMeshRenderer();
    Run(0.2);
    EXPECT_EQ(body.GetMaterial(), colors->GetDefaultTypeMaterial(CharacterType::Incognito));
    Run(1);
    EXPECT_EQ(body.GetMaterial(), colors->GetMaterial(Grapes));
}

// The counter stands in front of row 0, as in the shipped levels, so a customer called while it steps up into row 0
// never arrives there.
TEST_F(QueueTest, AnIncognitoCustomerCalledOnItsWayToTheFrontRowShowsItsWishAtOnce)
{
    Start(Customers(R"({getherableItems: [Cherry], itemsAmount: 1, spawnCell: [0, 0]},
                       {getherableItems: [Grapes], itemsAmount: 1, spawnCell: [0, 1], characterType: Incognito})") +
          ", CharactersLocation: {finishCells: [{cellPosition: [0, -1], cellObject: Left},"
          " {cellPosition: [1, -1], cellObject: Right}]}");
    const auto colors = Assets::Load<ItemsColors>("Match/Colors");
    Send(Cherry);
    const GameCharacter& stranger = Queued(0);
    // Late enough for the customer to be called and early enough for it to be still walking. The
    // ASSERT below guards that window, since outside it the test would not cover a call on the
    // way.
    Run(0.15);
    ASSERT_TRUE(stranger.IsMoving() && stranger.Cell()->CellPosition == Vec2Int(0, 0));
    EXPECT_EQ(stranger.GetMeshRenderer()->GetMaterial(), colors->GetDefaultTypeMaterial(CharacterType::Incognito));

    EXPECT_EQ(Send(Grapes).Get(), &stranger);
    EXPECT_EQ(stranger.GetMeshRenderer()->GetMaterial(), colors->GetMaterial(Grapes));
    ASSERT_TRUE(RunUntil([&] { return stranger.IsFinished(); }));
    EXPECT_EQ(stranger.GetMeshRenderer()->GetMaterial(), colors->GetMaterial(Grapes));
}

TEST_F(QueueTest, TheLabelCountsDownAndTheLastSlotTakesWhatIsLeft)
{
    Start(Customers("{getherableItems: [Cherry], itemsAmount: 3}"));
    GameCharacter& customer = Queued(0);
    // Two slots serve three fruits: the first goes to Low, the second and third to High. The label
    // does show "1" for the last of three, although a customer who wanted one from the start shows
    // no number.
    for (const auto& [label, slot] : {std::pair{"3", "Low"}, {"2", "High"}, {"1", "High"}}) {
        EXPECT_EQ(customer.AmountLabel()->Text(), label);
        EXPECT_EQ(customer.GetItemRoot().Owner().Name(), slot);
        customer.SetItemPicked();
    }
    EXPECT_EQ(customer.AmountLabel()->Text(), "");
}

} // namespace
} // namespace Tests
