/*
 * Boots levels and either inspects the match as it stands or lets an AutoPlayer play it. The
 * Expect helpers only read the match and check that its level can be finished: the customers are
 * all there, none is stuck, the cells can be reached and the orders can be made. PlayLevel goes
 * through the command line instead and returns the printed lines, so that whole matches can be
 * compared as text. Level indexes start at 0, so CountLevels() is the first index past the last
 * level.
 */
#include "Tests/Play/PlayTest.h"
#include "Tests/Support/TemporaryFolder.h"

#include "Tools/Playtest/Commands/CommandLine.h"
#include "Tools/Playtest/Commands/Commands.h"

#include "Game/Scripts/Characters/CharactersMovement/CharactersLocation.h"
#include "Game/Scripts/Characters/CharactersSpawning/CharactersSettings.h"
#include "Game/Scripts/Items/Core/ItemsLocation.h"
#include "Game/Scripts/Items/ItemsMerging/ItemsMergingSettings.h"
#include "Game/Scripts/Items/ItemsSpawning/ItemsSpawningSettings.h"
#include "Game/Scripts/Level/LevelComponents.h"

#include "Engine/Navigation/NavigationArea.h"
#include "Engine/Scene/Preparation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

namespace Tests {
namespace {

using namespace Engine;
using namespace Game::Scripts;
using namespace Playtest;
using Characters::CharacterCellEntity;
using testing::MatchesRegex;

const Characters::CharactersLocation& QueueOf(const Match& match)
{
    return *match.Get<Levels::LevelComponents>().GetCharactersLocation();
}

void ExpectRoomForEverybody(const Match& match)
{
    const auto& settings = match.Get<Characters::CharactersSettings>();
    // A placed entry stands for one customer, a random one for CharactersAmount of them: 2 placed
    // and random entries of 3 and 4 make 9.
    std::size_t listed = settings.placedCharactersSettings.size();
    for (const auto& entry : settings.randomCharactersSettings)
        listed += entry.CharactersAmount;

    EXPECT_GT(listed, 0u);
    EXPECT_EQ(match.Customers().size(), listed);
    for (const GameCharacter* customer : match.Customers()) {
        EXPECT_GT(customer->TargetAmount(), 0);
        EXPECT_LE(customer->TargetAmount(), std::ssize(customer->ItemRoots()));
    }
}

/// People move up only into a cell that somebody has just left, so one behind an empty cell may wait for ever.
void ExpectNobodyBehindAGap(const Match& match)
{
    const std::vector<GameCharacter*> customers = match.Customers();
    const std::vector<CharacterCellEntity> cells = QueueOf(match).GetLocationCells();
    const auto placeOf = [](const GameCharacter* customer) { return customer->Cell()->CellPosition; };
    for (const GameCharacter* customer : customers) {
        // Ahead means one lower in y: a customer at (2, 3) looks at (2, 2). If the queue has no
        // such cell, he is at the front and nothing is asked. Otherwise exactly one customer must
        // stand there, so two in one cell fail as well.
        const Vec2Int ahead = placeOf(customer) - Vec2Int(0, 1);
        if (std::ranges::count(cells, ahead, &CharacterCellEntity::CellPosition) > 0)
            EXPECT_EQ(std::ranges::count(customers, ahead, placeOf), 1) << ahead.x << ", " << ahead.y;
    }
}

void ExpectItemCellAtEverySpot(const Match& match)
{
    const auto& itemCells = match.Get<Levels::LevelComponents>().GetItemsLocation()->ItemPickLocations;
    EXPECT_FALSE(QueueOf(match).GetFinishCells().empty());
    for (const CharacterCellEntity& spot : QueueOf(match).GetFinishCells()) {
        // The two kinds of cell are tied together by equal grid positions alone, so moving one
        // without the other breaks the match.
        const auto cell = std::ranges::find(itemCells, spot.CellPosition, &Items::ItemCell::Position);
        EXPECT_TRUE(cell != itemCells.end() && cell->Target) << "No item cell at " << spot.CellObject->Name();
    }
}

void ExpectWayToEveryCell(const Match& match)
{
    const Characters::CharactersLocation& queue = QueueOf(match);
    std::vector<CharacterCellEntity> cells = queue.GetLocationCells();
    cells.insert(cells.end(), queue.GetFinishCells().begin(), queue.GetFinishCells().end());
    cells.insert(cells.end(), {queue.CharactersReleaseLeft(), queue.CharactersReleaseRight()});

    // The list is never empty here, as the two release cells are always added. All paths start
    // from this one cell and stay on the area nearest to it, so a cell cut off from that area
    // shows up as an empty path.
    const Vec3 start = cells.front().CellWorldPosition();
    const NavigationArea* ground = NavigationArea::Nearest(start);
    ASSERT_TRUE(ground);
    for (const CharacterCellEntity& cell : cells)
        EXPECT_FALSE(ground->FindPath(start, cell.CellWorldPosition()).empty()) << cell.CellObject->Name();
}

/// What is dropped often enough to count on, and all that grows from it.
std::set<ItemId> KindsThatCanBeMade(const Match& match)
{
    // If the draws are independent, a kind with a 5% chance is missed about once in 28,000 calls,
    // but one with a 1% chance in about 13% of them. Fewer draws would make the orders' check fail
    // at random.
    constexpr int DRAWS = 200;
    std::set<ItemId> kinds;
    for (int draw = 0; draw < DRAWS; ++draw) {
        std::optional kind = match.Get<Items::ItemsSpawningSettings>().GetRandomItemId();
        // Follows the merges upwards until nothing more comes of them or the kind is already
        // known. A known kind had its whole chain added before, so stopping there loses nothing,
        // and merges that led in a circle would still end. If A gives B and B gives C, drawing A
        // adds all three and a later B stops at once.
        while (kind && kinds.insert(*kind).second)
            kind = match.Get<Items::ItemsMergingSettings>().TryMergeItem(*kind);
    }
    return kinds;
}

void ExpectEveryOrderCanBeMade(const Match& match)
{
    const std::set<ItemId> kinds = KindsThatCanBeMade(match);
    const auto expectOf = [&](const Characters::CharacterSettingsEntity& entry) {
        for (const ItemId wanted : entry.GetherableItems)
            EXPECT_TRUE(kinds.contains(wanted)) << NameOf(wanted) << " cannot be made";
    };
    std::ranges::for_each(match.Get<Characters::CharactersSettings>().randomCharactersSettings, expectOf);
    std::ranges::for_each(match.Get<Characters::CharactersSettings>().placedCharactersSettings, expectOf);
}

/// What `playtest levels` prints. It must end well.
std::string PlayLevel(int index, std::string seeds, std::string player)
{
    const TemporaryFolder folder;
    std::FILE* out = std::fopen((folder / "out").c_str(), "w");
    EXPECT_EQ(RunCommandLine({"levels", "--level", std::to_string(index), "--seeds", seeds, "--player", player}, out),
              0);
    // Closing flushes the buffered output, so it must come before the file is read back.
    std::fclose(out);
    return folder.Read("out");
}

using LevelsTest = PlayTest;

TEST_F(LevelsTest, EveryLevelCanServeItsWholeQueue)
{
    const int count = CountLevels();
    for (int index = 0; index < count; ++index) {
        BootIntoLevel(index);
        const Match match = CurrentMatch();
        SCOPED_TRACE(match.GetLevel().Owner().Name());

        ExpectRoomForEverybody(match);
        ExpectNobodyBehindAGap(match);
        ExpectItemCellAtEverySpot(match);
        ExpectWayToEveryCell(match);
        ExpectEveryOrderCanBeMade(match);
        EXPECT_THAT(App().TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(LevelsTest, TheFirstLevelIsWonFromAnyOnePlace)
{
    for (const float share : {0.0f, 0.5f, 0.8f}) {
        Boot();
        AutoPlayer newcomer(App(), [share](const Sight& sight) { return Lerp(sight.Left, sight.Right, share); });
        const MatchResult result = newcomer.PlayMatch();

        EXPECT_EQ(result.Outcome, Outcome::Win) << share;
        EXPECT_LT(result.Seconds, 60) << share;
    }
}

TEST_F(LevelsTest, FruitDroppedInOnePlaceBuildsNoTower)
{
    // A tower is five or more fruit within 0.05 of x = 0, the very place at which the player below
    // always aims.
    const auto isTower = [] {
        const auto isInTheMiddle = [](const GameItem* fruit) {
            return std::abs(fruit->GetTransform().Position().x) < 0.05f;
        };
        // One of them may still be falling.
        return std::ranges::count_if(CurrentMatch().FieldFruit(), isInTheMiddle) > 4;
    };
    for (const int seed : {1, 2, 3}) {
        BootIntoLevel(SessionOptions::AtLevel(1, seed));
        AutoPlayer newcomer(App(), [](const Sight&) { return 0.0f; });
        EXPECT_FALSE(newcomer.PlayUntil(isTower, 20)) << seed;
    }
}

TEST_F(LevelsTest, TheLevelsGoOnAfterTheLastAndAtTheLargestIndex)
{
    // The first index past the end, and the one at which adding even 1 would overflow an int.
    for (const int index : {CountLevels(), std::numeric_limits<int>::max()}) {
        BootIntoLevel(index);
        const auto hasServed = [] { return std::ranges::any_of(CurrentMatch().Customers(), &GameCharacter::IsFilled); };
        EXPECT_TRUE(Careful().PlayUntil(hasServed)) << index;
    }
}

TEST_F(LevelsTest, TheCarefulPlayerWinsAndASeedAlwaysGivesTheSameMatch)
{
    const std::string both = PlayLevel(3, "1..2", "careful");
    // The whole output must match: two lines, each a win without errors. The pattern takes the
    // seeds in either order; the comparison below is what needs seed 2 to come last.
    EXPECT_THAT(both, MatchesRegex(R"((\{"level":3,"seed":[12],"player":"careful","outcome":"win",)"
                                   R"("seconds":[0-9]+\.[0-9],"errors":0\})"
                                   "\n){2}"));

    // Alone, so that anything left over from the match before it would show.
    EXPECT_THAT(both, testing::EndsWith(PlayLevel(3, "2..2", "careful")));
}

/// Set by the test below, to make the load's workers slow.
std::atomic<bool> isLoadSlowed = false;

// Gives the parsing stage one extra piece of work that does nothing but sleep for half a second.
// While the flag is off the list is empty, so the other tests load at their usual speed.
const Engine::Preparation::Share SLOWER(Engine::Preparation::Stage::Parsing, [] {
    std::vector<Engine::Preparation::Piece> pieces;
    if (isLoadSlowed)
        pieces.push_back({.Work = [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            return std::size_t{0};
        }});
    return pieces;
});

TEST_F(LevelsTest, ASeedGivesTheSameMatchHoweverSlowTheLoadsWorkersAre)
{
    const std::string fast = PlayLevel(3, "3..3", "careful");
    isLoadSlowed = true;
    const std::string slow = PlayLevel(3, "3..3", "careful");
    // Switched off again so that later tests in this process are not slowed.
    isLoadSlowed = false;
    EXPECT_EQ(slow, fast);
}

TEST_F(LevelsTest, APlayerAimsOnceASecondAtMost)
{
    // Declared before the player, whose lambda writes to it by reference.
    std::vector<double> times;
    BootIntoLevel(3);
    AutoPlayer player(App(), [&](const Sight& sight) {
        times.push_back(Time::Now());
        return AimCarefully(sight);
    });
    ASSERT_TRUE(player.PlayUntil([&] { return times.size() == 8; }));

    // Looks for two neighbouring aims less than a second apart: 3.0 and 3.9 would fail, 3.0 and
    // 4.0 pass. Eight aims give seven such gaps.
    EXPECT_EQ(std::ranges::adjacent_find(times, [](double one, double next) { return next < one + 1; }), times.end());
}

TEST_F(LevelsTest, TheCarelessPlayerOverflowsTheLastCrate)
{
    // One lost match of the two is enough for this check, but the command must return 0 even so.
    EXPECT_THAT(PlayLevel(CountLevels() - 1, "1..2", "careless"),
                testing::HasSubstr(R"("player":"careless","outcome":"lose")"));
}

} // namespace
} // namespace Tests
