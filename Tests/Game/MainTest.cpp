#include "Tests/Support/TemporaryFolder.h"

#include "Engine/Platform/Application.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace Tests {
namespace {

using testing::MatchesRegex;

/// Runs a copy of the real executable from another working directory, on a machine without display or sound card.
class MainTest : public testing::Test {
protected:
    MainTest() { std::filesystem::copy(Engine::FindContentFolder().parent_path() / "fruit-stall", Folder / "game"); }

    void AddEmptyFirstScene() { Folder.Write("content/Scenes/Boot.yaml", "children: {}"); }

    pid_t Start(const std::string& environment)
    {
        const std::string command = "cd / && exec env -i HOME=" + (Folder / "home").string() +
                                    " ASAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=none " + environment + " " +
                                    (Folder / "game").string() + " 2>" + (Folder / "log").string();
        const pid_t game = fork();
        if (game == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            _exit(127);
        }
        return game;
    }

    /// -1 when a signal killed it.
    static int ExitStatusOf(pid_t game)
    {
        int status = 0;
        waitpid(game, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder Folder;
};

TEST_F(MainTest, WhatIsMissingIsNamedInOneLine)
{
    const auto expectFailure = [&](const std::string& environment, const std::string& missing) {
        EXPECT_EQ(ExitStatusOf(Start(environment)), 1);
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
        Folder.Write("log", "");
        const pid_t game = Start("SDL_VIDEODRIVER=offscreen");
        for (int tries = 0; tries < 3000 && Folder.Read("log").empty(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));

        EXPECT_EQ(waitpid(game, nullptr, WNOHANG), 0);
        kill(game, signal);
        EXPECT_EQ(ExitStatusOf(game), 0);
        EXPECT_EQ(Folder.Read("log"), "No sound device: playing silently\n");
    }
}

} // namespace
} // namespace Tests
