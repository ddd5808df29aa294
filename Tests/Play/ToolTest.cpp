/*
 * CommandLineTest runs the playtest program as a separate process on a copy of the content, and
 * judges it by its exit status, its results on standard output and its messages on standard error.
 * ChildProcessTest covers reading from a child and ending it. InvariantsTest breaks the rules of a
 * running match on purpose and expects the session to report each breach.
 */
#include "Tests/Play/PlayTest.h"
#include "Tests/Support/Process.h"
#include "Tests/Support/TemporaryFolder.h"

#include "Tools/Playtest/Benchmark/ChildProcess.h"

#include "Game/Scripts/Core/Singleton.h"
#include "Game/Scripts/Items/Core/ItemsColors.h"
#include "Game/Scripts/Items/ItemsPool/IItemsPool.h"
#include "Game/Scripts/Items/ItemsSpawning/IItemsSpawner.h"

#include "Engine/Data/Content.h"
#include "Engine/Platform/Application.h"
#include "Engine/Rendering/MeshRenderer.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using namespace Playtest;
using Game::Scripts::Items::IItemsPool;
using Game::Scripts::Items::IItemsSpawner;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace fs = std::filesystem;

/// Runs a copy of the real tool, and of the shipped content.
class CommandLineTest : public testing::Test {
protected:
    // The content is copied next to the program so that Replace can spoil an asset without
    // touching the real one.
    CommandLineTest()
    {
        fs::copy(FindContentFolder().parent_path() / "playtest", _folder / "playtest");
        fs::copy(FindContentFolder(), _folder / "content", fs::copy_options::recursive);
    }

    void Replace(const std::string& asset, std::string_view yaml) const
    {
        _folder.Write("content/" + asset + ".yaml", yaml);
    }

    /// Gives the exit status.
    int Play(std::string_view words) const
    {
        // Joining an empty name gives the folder's path a closing slash, so that the program and
        // the two output files can be written straight after it. Both files start empty on every
        // run, so Results and Progress tell of the latest one.
        return Process(fmt::format("{0}playtest {1} >{0}out 2>{0}log", (_folder / "").string(), words)).ExitStatus();
    }

    std::string Results() const { return _folder.Read("out"); }
    std::string Progress() const { return _folder.Read("log"); }

private:
    TemporaryFolder _folder;
};

TEST_F(CommandLineTest, HelpNamesEveryCommandAndAMistakeRunsNothing)
{
    EXPECT_EQ(Play("monkey --help"), 0);
    EXPECT_THAT(Results(), MatchesRegex(".*playtest levels.*playtest monkey.*playtest shots.*playtest bench.*"));

    // Mistakes give status 2, apart from the 1 of a run that fails. The pattern must match the
    // whole log, so there is exactly one line, and it names the faulty part.
    for (const auto& [words, named] : {std::pair{"", "the command"},
                                       {"dance", "dance"},
                                       {"monkey --seeds 1..1", "--minutes"},
                                       {"monkey --seeds 2..1 --minutes 1", "--seeds"},
                                       {"monkey --seeds 1..1 --minutes 1x", "--minutes"},
                                       {"levels --seeds 1..1 --player", "--player"},
                                       {"shots here --size 540", "--size"},
                                       {"bench --fast", "--fast"}}) {
        SCOPED_TRACE(words);
        EXPECT_EQ(Play(words), 2);
        EXPECT_THAT(Progress(), MatchesRegex(fmt::format("error: [^\n]*{}[^\n]*\n", named)));
        EXPECT_EQ(Results(), "");
    }
}

TEST_F(CommandLineTest, TheGameOutlastsTheMonkeyAndASeedRepeatsItself)
{
    EXPECT_EQ(Play("monkey --seeds 1..6 --minutes 2"), 0) << Progress();
    const std::string all = Results();
    // Six seeds give six lines and nothing else, with at least 1000 frames in each.
    EXPECT_THAT(all, MatchesRegex(R"((\{"seed":[1-6],"frames":[0-9]{4,},"errors":0,"stuck":false\})"
                                  "\n){6}"));

    EXPECT_EQ(Play("monkey --seeds 6..6 --minutes 2"), 0);
    // Seed 6 alone must give the same line as it did after the five others, which also shows that
    // results come in the order of the seeds.
    EXPECT_THAT(all, testing::EndsWith(Results()));
}

TEST_F(CommandLineTest, ALoggedErrorOrAStuckGameFailsTheRun)
{
    const auto expectFailure = [&](const std::string& ofMonkey, const std::string& ofLevels) {
        EXPECT_EQ(Play("monkey --seeds 1..1 --minutes 0"), 1);
        EXPECT_THAT(Results(), HasSubstr(ofMonkey));
        EXPECT_EQ(Play("levels --level 0 --seeds 1..1 --player careless"), 1);
        EXPECT_THAT(Results(), HasSubstr(ofLevels));
    };

    // A peach placed at x = 20 lies outside the crate from the start, so the error turns up even
    // in a monkey run of 0 minutes.
    Replace(ShippedContent()->List("Levels", ".yaml").front(), R"(
        extends: Levels/Common
        components:
          LevelInstaller:
            charactersSettings:
              randomCharactersSettings: [{getherableItems: [Grapes], itemsAmount: 1, charactersAmount: 1}]
        children:
          Items: {children: {Stray: {extends: Templates/Fruit/Peach, position: [20, 1, 0]}}})");
    expectFailure(R"("errors":1,"stuck":false)", R"("errors":1)");
    EXPECT_THAT(Progress(), HasSubstr("has left the crate"));

    // With an empty boot scene nothing ever comes into play. No error is logged, so the run has to
    // fail for being stuck alone.
    Replace("Scenes/Boot", "children: {}");
    expectFailure(R"("errors":0,"stuck":true)", R"("outcome":"stuck")");
}

TEST(ChildProcessTest, GivesItsLinesHowItEndedAndDoesNotOutliveItsOwner)
{
    ChildProcess printer(R"(printf 'first\n\nthird\nunfinished')");
    // An empty line is a line of its own and must not be taken for the end. The last piece has no
    // line break and is not given.
    for (const std::optional<std::string> line : {"first", "", "third"})
        EXPECT_EQ(printer.ReadLine(), line);
    EXPECT_EQ(printer.ReadLine(), std::nullopt);
    EXPECT_TRUE(printer.Finish());

    EXPECT_FALSE(ChildProcess("sh -c 'exit 3'").Finish());

    const auto start = std::chrono::steady_clock::now();
    {
        // Leaving the scope must end the child. If the destructor waited for it instead, 60
        // seconds would pass and the limit of 30 would be broken.
        const ChildProcess sleeper("sleep 60");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

using InvariantsTest = PlayTest;

// The fruit is given no holder, so spawning alone is already the "is nowhere" breach.
GameItem& Spawn(ItemId kind)
{
    return *Match::Current()->Get<IItemsSpawner>().SpawnItem(kind, {});
}

// Puts the fruit directly under the customer, past the usual way of serving. Without a kind it is
// the one the customer wants.
void HandToFirstCustomer(std::optional<ItemId> kind = {})
{
    const GameCharacter& customer = *Match::Current()->Customers().front();
    Spawn(kind.value_or(customer.CharacterTarget())).GetTransform().SetParent(customer.ItemRoots().front().Get());
}

TEST_F(InvariantsTest, EachBreachIsReported)
{
    const auto overfill = [] {
        // Counts down to 0 inclusive, one fruit too many: a customer who wants 3 gets 4.
        for (int fruit = CurrentMatch().Customers().front()->TargetAmount(); fruit >= 0; --fruit)
            HandToFirstCustomer();
    };
    const auto unseen = [] {
        GameCharacter& customer = *CurrentMatch().Customers().front();
        const auto& colors = *Game::Scripts::Core::Singleton<Game::Scripts::Items::ItemsColors>::Instance();
        customer.GetMeshRenderer()->SetMaterial(
            colors.GetDefaultTypeMaterial(Game::Scripts::Characters::CharacterType::Incognito));
        customer.SetItemPicked();
    };
    const std::pair<std::string, std::function<void()>> breaches[] = {
        {"is in two places", [] { CurrentMatch().Get<IItemsPool>().ReleaseItem(*CurrentMatch().HeldFruit()); }},
        {"is nowhere", [] { Spawn(ItemId::Cherry); }},
        {"did not want", [] { HandToFirstCustomer(ItemId::Cherry); }},
        {"has more than it wanted", overfill},
        {"took fruit without showing what it wanted", unseen},
    };
    for (const auto& [report, commit] : breaches) {
        BootIntoLevel(0);
        // The first breach releases the held fruit, so there must be one.
        ASSERT_TRUE(App().RunUntil([] { return CurrentMatch().HeldFruit(); }));
        commit();
        App().Run(6);
        // Taking the errors also keeps them from failing the test when the session quits.
        EXPECT_THAT(App().TakeErrors(), testing::Contains(HasSubstr(report)));
    }
}

} // namespace
} // namespace Tests
