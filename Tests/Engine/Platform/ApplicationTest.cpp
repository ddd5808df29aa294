#include "Engine/Platform/Application.h"

#include "Tests/Support/TemporaryFolder.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Content.h"
#include "Engine/Data/Type.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Scene/World.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace Tests {
namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

/// Plays the user and the system around a running application, and logs what the game gets to see of it.
class Desktop final : public Component {
public:
    static inline Routine (*Script)(Desktop&) = nullptr;

private:
    void OnStart() override { StartRoutine(Script(*this)); }
};

const Registration<Desktop> REGISTRATION;

void Push(SDL_EventType type)
{
    SDL_Event event{.type = type};
    SDL_PushEvent(&event);
}

/// Runs the real main loop in a process of its own, without a display or a sound card.
class ApplicationTest : public testing::Test {
protected:
    [[noreturn]] void Run(Routine (*script)(Desktop&)) const
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
        setenv("XDG_DATA_HOME", (_home / "").c_str(), 1);
        setenv("LANG", "xx_YY.UTF-8", 1);
        setenv("LANGUAGE", "es_MX:en", 1);

        const auto files = std::make_shared<Content>(FindContentFolder());
        files->AddText("Scenes/Desktop", "children: {Desktop: {components: {Desktop: {}}}}");
        Desktop::Script = script;
        const int status = RunApplication({.Identifier = "test", .FirstScene = "Desktop", .Files = files});
        Log::Info("Saved: {}", _home.Read("test/preferences"));
        std::filesystem::remove_all(_home / "");
        std::_Exit(status);
    }

    ApplicationTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

private:
    TemporaryFolder _home;
};

TEST_F(ApplicationTest, TheLanguageFollowsTheSystemAndClosingSavesAndSucceeds)
{
    const auto script = [](Desktop& desktop) -> Routine {
        Log::Info("Began in {}", Localization::Language());
        Localization::LanguageChanged().Subscribe(&desktop, [] {
            Log::Info("Changed to {}", Localization::Language());
            Preferences::Set("Changes", 1);
        });
        co_yield Wait::NextFrame();

        setenv("LANG", "ar_EG.UTF-8", 1);
        Push(SDL_LOCALECHANGED);
        Push(SDL_QUIT);
    };
    EXPECT_EXIT(Run(script), testing::ExitedWithCode(0), "Began in es\n.*Changed to ar\nSaved: Changes=1");
}

TEST_F(ApplicationTest, NoFrameRunsAndNoTimePassesWhileTheWindowIsAway)
{
    const auto script = [](Desktop&) -> Routine {
        // Hidden from a frame of the main loop: the first frame is followed by the start's slow steps, which on a busy
        // machine could outlast the window's absence.
        co_yield Wait::NextFrame();
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        SDL_HideWindow(window);
        std::atomic<Clock::time_point> shown = Clock::time_point::max();
        const std::jthread user([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            shown = Clock::now();
            SDL_ShowWindow(window);
        });
        co_yield Wait::NextFrame();

        const Clock::time_point now = Clock::now();
        Log::Info("Slept: {}",
                  now >= shown.load() && now - shown.load() >= std::chrono::duration<float>(Time::UnscaledDelta()));
        Push(SDL_QUIT);
    };
    EXPECT_EXIT(Run(script), testing::ExitedWithCode(0), "Slept: true");
}

TEST_F(ApplicationTest, FramesComeNoFasterThanTheGameAsksWithoutVsync)
{
    const auto script = [](Desktop&) -> Routine {
        World::Get<Screen>().TargetFrameRate = 20;
        co_yield Wait::NextFrame();

        // The first of them may make up for this frame's lateness.
        const Clock::time_point start = Clock::now();
        for (int frame = 0; frame < 8; ++frame)
            co_yield Wait::NextFrame();
        Log::Info("Held back: {}", Clock::now() - start >= std::chrono::milliseconds(7 * 50));
        Push(SDL_QUIT);
    };
    EXPECT_EXIT(Run(script), testing::ExitedWithCode(0), "Held back: true");
}

} // namespace
} // namespace Tests
