#include "Tests/Play/PlayTest.h"
#include "Tests/Support/Process.h"
#include "Tests/Support/TemporaryFolder.h"

#include "Tools/Playtest/Players/CheatPanel.h"

#include "Engine/Platform/Application.h"
#include "Engine/Preferences/PreferencesFile.h"
#include "Engine/Rendering/Camera.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>

namespace Tests {
namespace {

using namespace Engine;
using namespace Playtest;
using testing::MatchesRegex;

/// Runs a copy of the real executable from another working directory, on a machine without display or sound card.
class MainTest : public PlayTest {
protected:
    MainTest() { std::filesystem::copy(FindContentFolder().parent_path() / "fruit-stall", Folder / "game"); }

    void AddEmptyFirstScene() { Folder.Write("content/Scenes/Boot.yaml", "children: {}"); }

    /// With a log of its own, and the profile of the runs before it.
    Process Start(const std::string& environment)
    {
        Folder.Write("log", "");
        return Process(fmt::format("env -i -C / HOME={} ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none {} {} 2>>{}",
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
        ASSERT_TRUE(WaitUntil([&] { return HasLogged(FIRST_PICTURE_MESSAGE); }));

        EXPECT_TRUE(game.IsRunning());
        EXPECT_EQ(game.End(signal), 0);
        EXPECT_EQ(Folder.Read("log"), "The first picture is up\nNo sound device: playing silently\n");
    }
}

/// The same with the shipped content, on a small display of its own.
class DisplayTest : public MainTest {
protected:
    static constexpr Vec2Int WINDOW{180, 320};

    /// Three times what the first level takes, whether or not the machine is busy. A game that can no longer be won
    /// fails in this time, well before the test runner would stop it.
    static constexpr std::chrono::seconds LONGEST_WIN{90};

    void SetUp() override
    {
        std::filesystem::create_directory_symlink(FindContentFolder(), Folder / "content");
        ASSERT_TRUE(WaitUntil([&] { return Folder.Read("display").ends_with('\n') || !_server.IsRunning(); }));
        ASSERT_TRUE(_server.IsRunning()) << "Xvfb did not start";
        _display = fmt::format("DISPLAY=:{}", std::stoi(Folder.Read("display")));
    }

    /// Lets the server remove its socket.
    void TearDown() override { _server.End(SIGTERM); }

    /// Starts the game, clicks on these screen pixels in turn until the profile has a level more, and kills the game.
    void WinOneLevel(std::initializer_list<Vec2> points)
    {
        const int levelsBefore = OnDisk("Level");
        Process game = Start(_display + " LP_NUM_THREADS=2");
        const auto hasFailed = [&] { return HasLogged("error") || !game.IsRunning(); };
        ASSERT_TRUE(WaitUntil([&] { return HasLogged(FIRST_PICTURE_MESSAGE) || hasFailed(); }))
            << "The first picture did not come up";
        Operate(fmt::format("search --name 'Fruit Stall' windowmove 0 0 windowsize {} {}", WINDOW.x, WINDOW.y));

        // A click that comes too early does no harm, so nothing here depends on how fast the game runs.
        const auto clickUntilWon = [&] {
            for (const Vec2Int point : points)
                Operate(fmt::format("mousemove {} {} click 1 sleep 0.1", point.x, WINDOW.y - point.y));
            return OnDisk("Level") != levelsBefore || hasFailed();
        };
        const bool isWon = WaitUntil(clickUntilWon, LONGEST_WIN);
        EXPECT_FALSE(hasFailed()) << "The game logged an error or ended:\n" << Folder.Read("log");
        EXPECT_TRUE(isWon) << "The saved level stayed at " << levelsBefore << " through " << LONGEST_WIN.count()
                           << " s of clicks";
        EXPECT_EQ(game.End(SIGKILL), -1);
    }

    int OnDisk(const std::string& key) const
    {
        return PreferencesFile::Read(Folder / "home/.local/share/fruit-stall/preferences")[key];
    }

private:
    void Operate(const std::string& commands) const
    {
        ASSERT_EQ(Process(fmt::format("env {} xdotool {}", _display, commands)).ExitStatus(), 0) << commands;
    }

    Process _server{fmt::format("Xvfb -displayfd 1 -screen 0 240x400x24 -nolisten tcp -noreset >{} 2>/dev/null",
                                (Folder / "display").string())};
    std::string _display;
};

TEST_F(DisplayTest, ALevelWonWithTheMouseOutlivesTheKilledProcess)
{
    // A stepped game of the same size shows where to click.
    BootIntoLevel({.ScreenSize = WINDOW});
    const Vec3 held = CurrentMatch().HeldFruit()->GetTransform().Position();
    const Vec2 crate = Camera::Main()->WorldToScreen({held.x, held.y / 2, held.z});
    const Vec2 corner = TouchPoint(CheatPanel::OpenButton()).value();
    App().Tap(corner);
    const Vec2 winCheat = TouchPoint(CheatPanel::Captioned("Win").Owner()).value();

    WinOneLevel({crate});
    ASSERT_EQ(OnDisk("Level"), 1);
    const int reward = OnDisk("Coins");

    // Only the first level is sure to be won by clicking blindly.
    WinOneLevel({corner, winCheat});
    EXPECT_EQ(OnDisk("Level"), 2);
    EXPECT_EQ(OnDisk("Coins"), 2 * reward);
}

} // namespace
} // namespace Tests
