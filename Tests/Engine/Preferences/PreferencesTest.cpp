/*
 * Saves, damages and interrupts a preferences file and checks which values and bytes survive.
 * Setting a value changes memory only; the end of a frame or of the world writes the file. A
 * restart ends the old world, with its last save, and opens the same file in a new one.
 */
#include "Engine/Preferences/Preferences.h"

#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/WorldTest.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    // With the signal ignored, a write beyond the limit fails with an error; by default the signal
    // would end the process.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops, because an ordinary process could not raise a lowered hard
        // limit again.
        const rlimit full{4, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }

    ~FullDisk()
    {
        // The limit goes first, so that no write can meet it once the old signal handling is back.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _limit{};
    void (*_handler)(int);
};

class PreferencesTest : public WorldTest {
protected:
    // Ends the world that may still save into the folder while the folder exists, since members
    // are destroyed after this body.
    ~PreferencesTest() override { NewWorld(); }

    void Restart() { NewWorld({.PreferencesFile = Folder / "preferences"}); }

    TemporaryFolder Folder;
};

TEST_F(PreferencesTest, ChangesAreSavedTogetherWhenTheFrameOrTheWorldEnds)
{
    Restart();
    Preferences::Set("Level", 3);
    Preferences::Set("Coins", -20);
    EXPECT_EQ(Folder.Read("preferences"), "");
    Step();
    // Lines are sorted by name, not by the order in which they were set.
    EXPECT_EQ(Folder.Read("preferences"), "Coins=-20\nLevel=3\n");

    Preferences::Set("Level", 4);
    Restart();
    EXPECT_EQ(Preferences::Get("Level"), 4);
    EXPECT_EQ(Preferences::Get("Sound", 1), 1);

    Preferences::Clear();
    Restart();
    EXPECT_EQ(Preferences::Get("Coins", 7), 7);
}

TEST_F(PreferencesTest, AFrameThatChangesNothingWritesNothing)
{
    // A save would write the line with a bare newline, so the carriage return and blank line
    // survive only if nothing is written.
    Folder.Write("preferences", "Level=3\r\n\n");
    Restart();
    Preferences::Set("Level", 3);
    Step();
    EXPECT_EQ(Folder.Read("preferences"), "Level=3\r\n\n");
}

TEST_F(PreferencesTest, ADamagedFileKeepsItsReadableLinesAndIsSetAside)
{
    // No equals sign, no number, a letter after the number, no name, a number too large for a
    // 32-bit int, and bytes that are not text.
    for (const std::string damage : {"Coins", "Coins=", "Coins=12x", "=5", "Coins=99999999999", "\xff\x01"}) {
        SCOPED_TRACE(damage);
        const std::string text = "Level=3\n" + damage + "\nSound=1";
        Folder.Write("preferences", text);
        Restart();

        EXPECT_EQ(Preferences::Get("Coins", -1), -1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
        Preferences::Set("Coins", 5);
        // Also leaves this world nothing to save, or its end in the next round's restart would
        // overwrite the newly damaged file.
        Step();
        EXPECT_EQ(Folder.Read("preferences"), "Coins=5\nLevel=3\nSound=1\n");
        EXPECT_EQ(Folder.Read("preferences.damaged"), text);
    }
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedOnceLeavesTheOldFileAndIsTriedAgain)
{
    Folder.Write("preferences", "Level=3\n");
    Restart();
    {
        const FullDisk fullDisk;
        for (const int level : {4, 5}) {
            // Two values over two frames each make four frames on a full disk, yet only one error
            // may be logged.
            Preferences::Set("Level", level);
            Step(2);
        }
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(Folder.Read("preferences"), "Level=3\n");

    Preferences::Set("Coins", 1);
    Step();
    // Level 5 was set while saving failed, so it must have stayed in memory for this save.
    EXPECT_EQ(Folder.Read("preferences"), "Coins=1\nLevel=5\n");
}

TEST_F(PreferencesTest, AKilledProcessLeavesOneWholeFramesValues)
{
    Folder.Write("preferences", "Coins=10\nLevel=1\n");
    int level = 1;
    for (int round = 0; round < 25; ++round) {
        Restart();
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        // The child stays in this loop until it is killed and so never returns into the test
        // framework. Its level is a copy; the parent's does not move with it.
        while (player == 0) {
            Preferences::Set("Level", ++level);
            Preferences::Set("Coins", level * 10);
            Step();
        }

        const std::string before = fmt::format("Coins={}\nLevel={}\n", level * 10, level);
        // Waits, for roughly 5 seconds at least before giving up, until the child's first save
        // shows in the file.
        for (int tries = 0; tries < 5000 && Folder.Read("preferences") == before; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The delay grows by 130 microseconds a round, from 0 to 3.12 milliseconds, so that the
        // kills fall at different moments of the child's saving.
        std::this_thread::sleep_for(std::chrono::microseconds(130 * round));
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);

        ASSERT_GT(Preferences::Get("Level"), level);
        level = Preferences::Get("Level");
        ASSERT_EQ(Preferences::Get("Coins"), level * 10);
    }
}

} // namespace
} // namespace Tests
