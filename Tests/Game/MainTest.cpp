#include "Tests/Support/Process.h"
#include "Tests/Support/TemporaryFolder.h"

#include "Engine/Platform/Application.h"
#include "Engine/Preferences/PreferencesFile.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>

namespace Tests {
namespace {

using testing::MatchesRegex;

/// Runs a copy of the real executable from another working directory, on a machine without display or sound card.
class MainTest : public testing::Test {
protected:
    MainTest() { std::filesystem::copy(Engine::FindContentFolder().parent_path() / "fruit-stall", Folder / "game"); }

    void AddEmptyFirstScene() { Folder.Write("content/Scenes/Boot.yaml", "children: {}"); }

    /// With a log of its own, and the profile of the runs before it.
    Process Start(const std::string& environment)
    {
        Folder.Write("log", "");
        return Process(fmt::format("env -i -C / HOME={} ASAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=none {} {} 2>>{}",
                                   (Folder / "home").string(), environment, (Folder / "game").string(),
                                   (Folder / "log").string()));
    }

    bool HasLogged(std::string_view text) const { return Folder.Read("log").find(text) != std::string::npos; }

    TemporaryFolder Folder;
};

TEST_F(MainTest, WhatIsMissingIsNamedInOneLine)
{
    const auto expectFailure = [&](const std::string& environment, const std::string& missing) {
        EXPECT_EQ(Start(environment).ExitStatus(), 1);
        EXPECT_THAT(Folder.Read("log"), MatchesRegex("error: [^\n]*" + missing + "[^\n]*\n"));
    };

    expectFailure("SDL_VIDEODRIVER=offscreen", "content folder");
    AddEmptyFirstScene();
    expectFailure("SDL_VIDEODRIVER=x11", "No display");
    expectFailure("SDL_VIDEODRIVER=dummy", "OpenGL ES 3.0");
}

TEST_F(MainTest, ItPlaysWithoutSoundUntilASignalEndsItCleanly)
{
    AddEmptyFirstScene();
    for (const int signal : {SIGINT, SIGTERM}) {
        Process game = Start("SDL_VIDEODRIVER=offscreen");
        ASSERT_TRUE(WaitUntil([&] { return HasLogged(Engine::FIRST_PICTURE_MESSAGE); }));

        EXPECT_TRUE(game.IsRunning());
        EXPECT_EQ(game.End(signal), 0);
        EXPECT_EQ(Folder.Read("log"), "No sound device: playing silently\nThe first picture is up\n");
    }
}

/// The same with the shipped content, on a small display of its own.
class DisplayTest : public MainTest {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory_symlink(Engine::FindContentFolder(), Folder / "content");
        ASSERT_TRUE(WaitUntil([&] { return Folder.Read("display").ends_with('\n') || !_server.IsRunning(); }));
        ASSERT_TRUE(_server.IsRunning()) << "Xvfb did not start";
        Display = fmt::format("DISPLAY=:{}", std::stoi(Folder.Read("display")));
    }

    /// Lets the server remove its socket.
    void TearDown() override { _server.End(SIGTERM); }

    /// Starts the game, clicks in the middle of the crate until the profile says that a level has been won, and kills
    /// it.
    void WinOneLevel()
    {
        const int levelsBefore = LevelsWon();
        Process game = Start(Display + " LP_NUM_THREADS=2");
        const auto clickUntilWon = [&] {
            const std::string click = "xdotool mousemove 108 150 mousedown 1 sleep 0.1 mouseup 1 sleep 0.4";
            EXPECT_EQ(Process(fmt::format("env {} {}", Display, click)).ExitStatus(), 0);
            return LevelsWon() != levelsBefore || !game.IsRunning();
        };
        EXPECT_TRUE(WaitUntil(clickUntilWon, std::chrono::seconds(280))) << Folder.Read("log");

        EXPECT_EQ(game.End(SIGKILL), -1);
        EXPECT_TRUE(HasLogged("Level finished!!!") && !HasLogged("error")) << Folder.Read("log");
    }

    int LevelsWon() const
    {
        return Engine::PreferencesFile::Read(Folder / "home/.local/share/fruit-stall/preferences")["Level"];
    }

    std::string Display;

private:
    Process _server{fmt::format("Xvfb -displayfd 1 -screen 0 216x384x24 -nolisten tcp -noreset >{} 2>/dev/null",
                                (Folder / "display").string())};
};

TEST_F(DisplayTest, ALevelWonWithTheMouseOutlivesTheKilledProcess)
{
    WinOneLevel();
    ASSERT_EQ(LevelsWon(), 1);

    WinOneLevel();
    EXPECT_EQ(LevelsWon(), 2);
}

} // namespace
} // namespace Tests
