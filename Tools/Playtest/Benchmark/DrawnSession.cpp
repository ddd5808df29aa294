#include "Tools/Playtest/Benchmark/DrawnSession.h"

#include "Tools/Playtest/Benchmark/PeakResident.h"
#include "Tools/Playtest/Benchmark/Timings.h"
#include "Tools/Playtest/Commands/Commands.h"
#include "Tools/Playtest/Players/AutoPlayer.h"

#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Core/GameManager.h"

#include "Engine/Core/Time.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/OffscreenView.h"
#include "Engine/Platform/SoundCard.h"

#include <chrono>
#include <cmath>

namespace Playtest {

using namespace Engine;

namespace {

/// Past the tutorial levels, so that the boot leads to the menu.
constexpr int SAVED_LEVEL = 3;

constexpr double FIRST_LEVEL_SECONDS = 8; ///< Of drops, before the level is won.
constexpr double LATER_LEVEL_SECONDS = 4;
constexpr double LOOK_SECONDS = 1.5; ///< On a screen, before the way on is pressed.

/// The boot's first second is left out: it holds the first picture, which the start's own figure times.
const long FRAMES_ASIDE = std::lround(1 / Session::FRAME_SECONDS);

/// As near to the launch as this program can tell: before its main.
const std::chrono::steady_clock::time_point LAUNCH = std::chrono::steady_clock::now();

void Expect(bool happened, std::string_view what)
{
    if (!happened)
        throw std::runtime_error(fmt::format("the drawn session never got to {}", what));
}

void DropFor(AutoPlayer& player, double seconds)
{
    // The player stops at the level's end, or when the game stops handing out fruit, as a failure.
    Expect(player.PlayUntil([until = Time::Now() + seconds] { return Time::Now() >= until; }), "the end of its drops");
}

/// Taps the button, and then waits until another level than this one is in play.
void StartAnotherLevel(Session& session, AutoPlayer& player, std::string_view button)
{
    const Ref<Level> before = GameManager::Instance->CurLevel();
    Expect(session.TapButton(button), button);
    Expect(session.RunUntil([&] { return GameManager::Instance->CurLevel() != before; }), "another level");
    Expect(player.EnterLevel(), "a level in play");
}

/// Gives the seconds from the launch to a menu that takes a tap on Play.
double Play(Session& session)
{
    AutoPlayer player(session);
    Expect(session.WaitFor(UIState::Start) && session.WaitForButton("Play"), "the menu");
    const std::chrono::duration<double> ready = std::chrono::steady_clock::now() - LAUNCH;
    session.Run(LOOK_SECONDS);
    StartAnotherLevel(session, player, "Play");
    DropFor(player, FIRST_LEVEL_SECONDS);

    // A short way to the win screen, which shows as it does after the last customer is served.
    Game::Scripts::Cheats::EzCheats::Instance->Win();
    Expect(session.WaitFor(UIState::Finish), "the win screen");
    session.Run(LOOK_SECONDS);
    Expect(session.TapButton("Collect"), "the reward");
    Expect(session.WaitFor(UIState::Start), "the menu after the win");
    session.Run(LOOK_SECONDS);

    StartAnotherLevel(session, player, "Play");
    DropFor(player, LATER_LEVEL_SECONDS);
    StartAnotherLevel(session, player, "Restart");
    DropFor(player, LATER_LEVEL_SECONDS);
    return ready.count();
}

} // namespace

bool RunDrawnSession(std::FILE* out)
{
    // Its process and its load run as the window's do, the load without waiting for the workers.
    SetUpProcess();
    SessionOptions options = SessionOptions::AtLevel(SAVED_LEVEL);
    options.LoadsWaitForWorkers = false;
    Session session(options);
    OffscreenView view(DRAWING_SIZE);
    if (!view.IsMultisampled())
        throw std::runtime_error("4x multisampling is not available, and drawing without it is no measure of the game");
    const std::unique_ptr<SoundCard> sound = SoundCard::Open();
    if (!sound)
        throw std::runtime_error("No sound device, and the game's memory is not measured without one");

    // A frame is what the window's loop does in one: the step, the sound and the picture.
    Timings frames;
    long frameCount = 0;
    session.RunFramesThrough([&](const std::function<void()>& step) {
        const auto frame = [&] {
            // As the window does once its first picture is up: the session has begun to prepare.
            if (frameCount == 2)
                view.CompleteAtlas();
            step();
            sound->Update();
            view.Draw();
        };
        if (++frameCount <= FRAMES_ASIDE)
            frame();
        else
            frames.Measure(frame);
    });

    double ready = 0;
    Log::Guard([&] { ready = Play(session); });
    const long peak = PeakResidentKb();
    const int errors = CloseAndReport(session);
    PrintResult(out,
                R"({{"frames":{},"median_frame_ms":{:.1f},"worst_frame_ms":{:.1f},"worst_frame_ratio":{:.3f},)"
                R"("peak_resident_kb":{},"ready_ms":{:.0f}}})",
                frameCount - FRAMES_ASIDE, frames.Median() * 1e3, frames.Longest() * 1e3,
                frames.Longest() / frames.Median(), peak, ready * 1e3);
    return errors == 0;
}

} // namespace Playtest
