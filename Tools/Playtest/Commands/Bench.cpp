#include "Tools/Playtest/Benchmark/BarePile.h"
#include "Tools/Playtest/Benchmark/ChildProcess.h"
#include "Tools/Playtest/Benchmark/DrawnSession.h"
#include "Tools/Playtest/Benchmark/FullLevel.h"
#include "Tools/Playtest/Benchmark/GameStart.h"
#include "Tools/Playtest/Commands/Commands.h"
#include "Tools/Playtest/Players/AutoPlayer.h"

#include "Game/Scripts/Core/GameManager.h"

#include "Engine/Platform/Application.h"
#include "Engine/Platform/OffscreenView.h"

#include <malloc.h>

namespace Playtest {

using namespace Engine;

namespace {

constexpr int FRUIT = 60;
constexpr int ROUNDS = 10;
constexpr int FRAMES_A_ROUND = 200;
constexpr int PICTURES = 60;
constexpr int GAME_STARTS = 7;
constexpr int EARLY_CHANGES = 20;
constexpr int ALL_CHANGES = 200;

struct FrameTimings {
    Timings Whole;
    Timings BarePhysics;
};

struct Figures {
    FrameTimings Frame;
    FrameTimings DoubleFrame;
    Timings Draw;
    Timings LevelStart;
    Timings FirstFrame;
    DrawStatistics Drawn;
    double HeapGrowth = 0; ///< Bytes.
    double WorstFrameRatio = 0;
    double PeakMemoryRatio = 0;
    double ReadySeconds = 0;
    int Errors = 0;
};

/// The game's frame alone, without the session's checks.
void StepWorld()
{
    World::Current().Step(Session::FRAME_SECONDS);
}

/// Bytes that are allocated and not freed.
double LiveHeap()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Goes round and round twenty levels from all over the game, so that the heap is read twice in the same one.
void MeasureLevelChanges(Figures& figures)
{
    const int levelCount = CountLevels();
    Session session;
    AutoPlayer player(session);
    if (!player.EnterLevel())
        throw std::runtime_error("No level came into play");

    double earlyHeap = 0;
    for (int change = 1; change <= ALL_CHANGES; ++change) {
        const int index = (change + EARLY_CHANGES / 2) % EARLY_CHANGES * levelCount / EARLY_CHANGES;

        // The new level starts, and the old one is freed, in the frame that follows.
        figures.LevelStart.Measure([&] {
            GameManager::Instance->StartByIndex(index);
            StepWorld();
        });
        if (change == EARLY_CHANGES)
            earlyHeap = LiveHeap();
        if (change == ALL_CHANGES)
            figures.HeapGrowth = LiveHeap() - earlyHeap;

        // What a match leaves behind counts too.
        std::ignore = player.PlayUntil([] { return false; }, 6);
    }
    figures.Errors += CloseAndReport(session);
}

/// In turns with the bare pile, so that both meet the same weather on a busy machine.
void MeasureFrames(int fruitCount, FrameTimings& timings, Figures& figures)
{
    FullLevel level(fruitCount);
    BarePile pile;
    for (int frame = 0; frame < FRAMES_A_ROUND; ++frame) {
        timings.Whole.Measure(StepWorld);
        timings.BarePhysics.Measure([&] { pile.Step(); });
    }
    figures.Errors += CloseAndReport(level.GetSession());
}

void MeasureDrawing(Figures& figures)
{
    FullLevel level(FRUIT);
    OffscreenView view(DRAWING_SIZE);
    if (!view.IsMultisampled())
        throw std::runtime_error("4x multisampling is not available, and drawing without it is no measure of the game");

    for (int picture = 0; picture < PICTURES; ++picture) {
        StepWorld();
        figures.Draw.Measure([&] { figures.Drawn = view.Draw(); });
    }
    figures.Errors += CloseAndReport(level.GetSession());
}

/// One number from a result line of the form {"name":number,...}. Throws std::runtime_error when it is not there.
double ReadFigure(const std::string& line, std::string_view name)
{
    const std::string key = fmt::format(R"("{}":)", name);
    const std::size_t found = line.find(key);
    if (found == std::string::npos)
        throw std::runtime_error(fmt::format("no {} in {}", name, line));
    return std::stod(line.substr(found + key.size()));
}

/// Runs the command, which prints one result line and ends well, and gives that line.
std::string ResultOf(const std::string& command)
{
    ChildProcess child(command);
    const std::optional<std::string> line = child.ReadLine();
    if (!child.Finish() || !line)
        throw std::runtime_error("failed: " + command);
    return *line;
}

/// SDL's file driver writing to nowhere stands in for a sound card: it asks for the mix at a card's pace, and the
/// game's sound card plays it as it would play a real one.
constexpr std::string_view SOUND_CARD = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null";

/// The game's side is this program playing the drawn session in a fresh process of its own, rather than fruit-stall:
/// only a session can be led through the menu, a level, a win and a restart by touches without a display. It is the
/// game's own boot, content, renderer, mixer and sound card, run frame by frame as the window runs them, so it holds
/// all that a player's process holds, and a little more: the session's checks and the player, and the view's picture.
/// Being fresh, it shares nothing the bench has parsed or drawn before, so it meets every first use as a player does.
void MeasureSession(Figures& figures)
{
    const std::filesystem::path folder = FindContentFolder().parent_path();
    const std::string game =
        ResultOf(fmt::format("env {} '{}' bench --session", SOUND_CARD, (folder / "playtest").string()));
    const std::string bare =
        ResultOf(fmt::format("'{}' {} {}", (folder / "bare-window").string(), DRAWING_SIZE.x, DRAWING_SIZE.y));
    figures.WorstFrameRatio = ReadFigure(game, "worst_frame_ratio");
    figures.PeakMemoryRatio = ReadFigure(game, "peak_resident_kb") / ReadFigure(bare, "peak_resident_kb");
    figures.ReadySeconds = ReadFigure(game, "ready_ms") / 1e3;
    fmt::print(stderr, "the drawn session: {}; the bare window: {}\n", game, bare);
}

} // namespace

bool RunBench(Arguments arguments, std::FILE* out)
{
    const bool isSessionOnly = arguments.TakeFlag("--session");
    arguments.Finish();
    if (isSessionOnly)
        return RunDrawnSession(out);
    Figures figures;

    fmt::print(stderr, "starting the game {} times\n", GAME_STARTS);
    for (int start = 0; start < GAME_STARTS; ++start)
        MeasureGameStart(figures.FirstFrame);
    fmt::print(stderr, "changing the level {} times\n", ALL_CHANGES);
    MeasureLevelChanges(figures);
    fmt::print(stderr, "the slowest change took {:.1f} ms\n", figures.LevelStart.Longest() * 1e3);

    // Only one world can exist, so the two piles take turns by the round.
    fmt::print(stderr, "stepping {} and {} fruit, {} times each\n", FRUIT, 2 * FRUIT, ROUNDS * FRAMES_A_ROUND);
    for (int round = 0; round < ROUNDS; ++round) {
        MeasureFrames(FRUIT, figures.Frame, figures);
        MeasureFrames(2 * FRUIT, figures.DoubleFrame, figures);
    }
    fmt::print(stderr, "bare physics took {:.1f} us for {}\n", figures.DoubleFrame.BarePhysics.Median() * 1e6,
               2 * FRUIT);
    fmt::print(stderr, "drawing {} pictures\n", PICTURES);
    MeasureDrawing(figures);
    fmt::print(stderr, "playing a drawn session in a process of its own, and then a bare window\n");
    MeasureSession(figures);

    PrintResult(out,
                R"({{"frame_us":{:.1f},"bare_physics_us":{:.1f},"frame_120_us":{:.1f},"draw_calls":{},"triangles":{},)"
                R"("draw_ms":{:.1f},"level_start_ms":{:.1f},"first_frame_ms":{:.0f},"heap_growth_kb":{:.0f},)"
                R"("worst_frame_ratio":{:.2f},"peak_memory_ratio":{:.2f},"ready_ms":{:.0f}}})",
                figures.Frame.Whole.Median() * 1e6, figures.Frame.BarePhysics.Median() * 1e6,
                figures.DoubleFrame.Whole.Median() * 1e6, figures.Drawn.DrawCalls, figures.Drawn.Triangles,
                figures.Draw.Median() * 1e3, figures.LevelStart.Median() * 1e3, figures.FirstFrame.Median() * 1e3,
                figures.HeapGrowth / 1024, figures.WorstFrameRatio, figures.PeakMemoryRatio,
                figures.ReadySeconds * 1e3);
    return figures.Errors == 0;
}

} // namespace Playtest
