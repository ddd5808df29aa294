#include "Tools/Playtest/Benchmark/BarePile.h"
#include "Tools/Playtest/Benchmark/FullLevel.h"
#include "Tools/Playtest/Benchmark/GameStart.h"
#include "Tools/Playtest/Commands/Commands.h"
#include "Tools/Playtest/Players/AutoPlayer.h"

#include "Game/Scripts/Core/GameManager.h"

#include "Engine/Platform/OffscreenView.h"

#include <malloc.h>

namespace Playtest {

using namespace Engine;

namespace {

constexpr int FRAMES = 2000;
constexpr int PICTURES = 60;
constexpr int GAME_STARTS = 7;
constexpr int EARLY_CHANGES = 20;
constexpr int ALL_CHANGES = 200;

struct Figures {
    Timings Frame;
    Timings BarePhysics;
    Timings DoubleFrame;
    Timings Draw;
    Timings LevelStart;
    Timings FirstFrame;
    DrawStatistics Drawn;
    double HeapGrowth = 0; ///< Bytes.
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
        // The new level starts, and the old one is freed, in the frame that follows.
        figures.LevelStart.Measure([&] {
            GameManager::Instance->StartByIndex((change + EARLY_CHANGES / 2) % EARLY_CHANGES * levelCount /
                                                EARLY_CHANGES);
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

void MeasureFullLevel(Figures& figures)
{
    FullLevel level(60);

    // In turns, so that both meet the same weather on a busy machine.
    BarePile pile;
    for (int frame = 0; frame < FRAMES; ++frame) {
        figures.Frame.Measure(StepWorld);
        figures.BarePhysics.Measure([&] { pile.Step(); });
    }

    OffscreenView view({540, 960});
    for (int picture = 0; picture < PICTURES; ++picture) {
        StepWorld();
        figures.Draw.Measure([&] { figures.Drawn = view.Draw(); });
    }
    figures.Errors += CloseAndReport(level.GetSession());
}

void MeasureDoubleLevel(Figures& figures)
{
    FullLevel level(120);
    for (int frame = 0; frame < FRAMES; ++frame)
        figures.DoubleFrame.Measure(StepWorld);
    figures.Errors += CloseAndReport(level.GetSession());
}

} // namespace

bool RunBench(Arguments arguments, std::FILE* out)
{
    arguments.Finish();
    Figures figures;

    fmt::print(stderr, "starting the game {} times\n", GAME_STARTS);
    for (int start = 0; start < GAME_STARTS; ++start)
        MeasureGameStart(figures.FirstFrame);
    fmt::print(stderr, "changing the level {} times\n", ALL_CHANGES);
    MeasureLevelChanges(figures);
    fmt::print(stderr, "the slowest change took {:.1f} ms\n120 fruit\n", figures.LevelStart.Longest() * 1e3);
    MeasureDoubleLevel(figures);
    fmt::print(stderr, "60 fruit\n");
    MeasureFullLevel(figures);

    fmt::print(out,
               R"({{"frame_us":{:.1f},"bare_physics_us":{:.1f},"frame_120_us":{:.1f},"draw_calls":{},"triangles":{},)"
               R"("draw_ms":{:.1f},"level_start_ms":{:.1f},"first_frame_ms":{:.0f},"heap_growth_kb":{:.0f}}})"
               "\n",
               figures.Frame.Median() * 1e6, figures.BarePhysics.Median() * 1e6, figures.DoubleFrame.Median() * 1e6,
               figures.Drawn.DrawCalls, figures.Drawn.Triangles, figures.Draw.Median() * 1e3,
               figures.LevelStart.Median() * 1e3, figures.FirstFrame.Median() * 1e3, figures.HeapGrowth / 1024);
    return figures.Errors == 0;
}

} // namespace Playtest
