#include "Engine/Scene/SceneLoad.h"

#include "Engine/Data/Content.h"
#include "Engine/Data/ObjectLoader.h"
#include "Engine/Scene/PieceWorkers.h"
#include "Engine/Scene/Preparation.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/World.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <string>

namespace Engine {

namespace {

Node ReadScene(std::string_view name)
{
    return Content::Current().Data("Scenes/" + std::string(name));
}

/// A preparation under way: its pieces, their workers, and how far the main thread has handed them over.
struct Preparing {
    using Clock = std::chrono::steady_clock;

    std::shared_ptr<const std::vector<Preparation::Piece>> Plan;
    std::unique_ptr<PieceWorkers> Workers;
    std::size_t Next = 0;
    double Cost = 0; ///< Of the whole plan, on the workers and the main thread.
    double Done = 0;
    std::optional<Clock::time_point> LastStart; ///< Of the last frame that handed pieces over.
    Clock::duration LastSpent{};

    double Share() const { return Done / std::max(Cost, 1.0); }
};

/// Works off the loads in order: one frame to plan the preparation and set the workers going, unless it was begun
/// ahead; as many as it takes to hand the pieces over and read the scene's file; one to rehearse it and one to
/// activate it.
class SceneLoadQueue final : public System {
    using Clock = std::chrono::steady_clock;

public:
    static constexpr Phase PHASE = Phase::SceneLoading;

    void Add(std::string_view name, std::shared_ptr<float> progress)
    {
        _loads.push_back({.Name = std::string(name), .Progress = std::move(progress)});
    }

    void PrepareAhead()
    {
        if (!_preparing && !_isPreparedAhead) {
            Begin();
            _isPreparedAhead = true;
        }
    }

    void HoldRoom(std::size_t bytes)
    {
        if (_preparing)
            _preparing->Workers->HoldRoom(bytes);
    }

    void HandOverUntil(Clock::time_point deadline)
    {
        if (_preparing && !World::Current().Options().LoadsWaitForWorkers)
            HandOverUntil(*_preparing, deadline);
    }

    void Step() override
    {
        if (_preparing)
            HandOver();
        if (_loads.empty())
            return;

        // Off the queue while it is worked on, so that a load which throws is not tried again.
        Load load = std::move(_loads.front());
        _loads.pop_front();
        if (load.IsRehearsed) {
            SceneLoad::Now(load.Name);
            *load.Progress = 1;
            return;
        }
        if (load.IsRead) {
            Rehearse(load.Name);
            load.IsRehearsed = true;
            _loads.push_front(std::move(load));
            return;
        }

        if (!load.IsPrepared) {
            // A preparation begun ahead is this load's; otherwise the load begins its own, and plans in this frame.
            if (!std::exchange(_isPreparedAhead, false))
                Begin();
            load.IsPrepared = true;
        } else if (!_preparing) {
            // The scene is read once everything is parsed, so that reading it takes no time of its own.
            ReadScene(load.Name);
            load.IsRead = true;
        }
        *load.Progress = FILE_READ * static_cast<float>(load.IsRead || !_preparing ? 1 : _preparing->Share());
        _loads.push_front(std::move(load));
    }

private:
    static constexpr float FILE_READ = 0.9f;

    struct Load {
        std::string Name;
        std::shared_ptr<float> Progress;
        bool IsPrepared = false; ///< Its preparation is begun, or done.
        bool IsRead = false;
        bool IsRehearsed = false;
    };

    /// Loads the scene aside, without its authoring methods, and destroys it again, so that what it writes in place
    /// (materials, curves and such) is made and kept, and the frame that activates it only builds objects.
    static void Rehearse(std::string_view name)
    {
        World::Get<Detail::SceneGraph>().DestroyNow(
            Detail::ObjectLoader::LoadHeld(ReadScene(name), {.CallsRunMethods = false}));
    }

    void Begin()
    {
        auto plan = std::make_shared<std::vector<Preparation::Piece>>(Preparation::Plan());
        Preparing& preparing = _preparing.emplace();
        for (const Preparation::Piece& piece : *plan)
            preparing.Cost += piece.Cost + piece.WorkCost;
        preparing.Plan = plan;
        preparing.Workers = std::make_unique<PieceWorkers>(std::move(plan));
    }

    /// Hands over a frame's worth of pieces, and ends the preparation once the last is handed over.
    void HandOver()
    {
        Prepare(*_preparing);
        if (_preparing->Next == _preparing->Plan->size()) {
            _preparing.reset();
            // The workers allocated from heaps of their own, which keep what was freed unless asked.
            malloc_trim(0);
        }
    }

    /// Hands over the pieces whose turn it is, as far as the frame's budget goes. Waiting for the workers, the budget
    /// is the pieces' estimated cost, so that the load lasts as many frames on any machine. In a window, where nothing
    /// depends on that, it is measured time; when the workers have not done the next piece, the frame does the Work of
    /// those that they have not begun while its time lasts, and then ends early. What a piece hands over is uploaded
    /// as it is handed over, once the renderer has drawn, so each lets the workers run further ahead at once.
    static void Prepare(Preparing& preparing)
    {
        const bool waits = World::Current().Options().LoadsWaitForWorkers;
        const Clock::time_point start = Clock::now();
        const Clock::duration budget = TimeToSpend(preparing, start);
        const auto microsecondsLeft = [&] {
            return std::chrono::duration<double, std::micro>(budget - (Clock::now() - start)).count();
        };
        double spent = 0;
        for (; preparing.Next < preparing.Plan->size(); ++preparing.Next) {
            const Preparation::Piece& piece = (*preparing.Plan)[preparing.Next];
            const bool isFull =
                waits ? spent + piece.Cost > Preparation::MICROSECONDS_A_FRAME : microsecondsLeft() <= 0;
            if (spent > 0 && isFull)
                break;
            if (waits)
                preparing.Workers->WaitFor(preparing.Next);
            while (!preparing.Workers->HasWorked(preparing.Next) && preparing.Workers->WorkHere(microsecondsLeft())) {
            }
            if (!preparing.Workers->HasWorked(preparing.Next))
                break;
            spent += piece.Cost;
            Finish(preparing);
        }
        preparing.LastStart = start;
        preparing.LastSpent = Clock::now() - start;
    }

    /// Hands over, in the time that a frame would otherwise sleep, the pieces whose Work has ended, and waits for the
    /// next one while there is time, each as long as its estimate leaves before the deadline: each lets the workers go
    /// on at once, rather than at the next frame.
    static void HandOverUntil(Preparing& preparing, Clock::time_point deadline)
    {
        for (; preparing.Next < preparing.Plan->size(); ++preparing.Next) {
            const Clock::time_point latest =
                deadline - std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double, std::micro>((*preparing.Plan)[preparing.Next].Cost));
            if (Clock::now() >= latest ||
                (!preparing.Workers->HasWorked(preparing.Next) && !preparing.Workers->WaitFor(preparing.Next, latest)))
                break;
            Finish(preparing);
        }
    }

    /// Hands over the next piece, whose Work has ended.
    static void Finish(Preparing& preparing)
    {
        const Preparation::Piece& piece = (*preparing.Plan)[preparing.Next];
        preparing.Done += piece.Cost + piece.WorkCost;
        try {
            piece.Finish();
        } catch (const std::exception&) {
            // Only prepared ahead: whatever uses it meets the fault again, and reports it with file and line.
        }
        preparing.Workers->Release(preparing.Next);
    }

    /// As long as the rest of the last frame took (drawing the bar, the uploads and the wait for the next frame), so
    /// that the load takes about half of each frame: on a slow machine, whose frames are long anyway, it then takes
    /// fewer of them.
    static Clock::duration TimeToSpend(const Preparing& preparing, Clock::time_point now)
    {
        if (!preparing.LastStart)
            return Preparation::TIME_A_FRAME;
        const Clock::duration rest = now - *preparing.LastStart - preparing.LastSpent;
        return std::clamp<Clock::duration>(rest, Preparation::TIME_A_FRAME, Preparation::TIME_A_FRAME * 4);
    }

    std::deque<Load> _loads;
    std::optional<Preparing> _preparing;
    bool _isPreparedAhead = false; ///< The preparation under way, or done, was begun ahead of the next load.
};

} // namespace

void SceneLoad::PrepareAhead()
{
    World::Get<SceneLoadQueue>().PrepareAhead();
}

void SceneLoad::HoldRoom(std::size_t bytes)
{
    World::Get<SceneLoadQueue>().HoldRoom(bytes);
}

void SceneLoad::HandOverUntil(std::chrono::steady_clock::time_point deadline)
{
    World::Get<SceneLoadQueue>().HandOverUntil(deadline);
}

SceneLoad SceneLoad::Start(std::string_view name)
{
    SceneLoad load;
    World::Get<SceneLoadQueue>().Add(name, load._progress);
    return load;
}

void SceneLoad::Now(std::string_view name)
{
    const Node file = ReadScene(name);
    for (const Node::Entry& entry : file.Entries()) {
        if (entry.Key != "children")
            entry.Value.Fail("expected only 'extends' and 'children' at the top of a scene, found '" + entry.Key + "'");
    }

    // The old scene goes only once the new one is known to be sound.
    SceneObject& top = Detail::ObjectLoader::LoadHeld(file, {});
    auto& graph = World::Get<Detail::SceneGraph>();
    std::vector<SceneObject*> roots;
    for (const Transform* child : top.GetTransform().Children())
        roots.push_back(&child->Owner());
    for (SceneObject* root : roots) {
        graph.Hold(*root);
        root->GetTransform().SetParent(nullptr, Keep::Local);
    }
    graph.DestroyNow(top);
    graph.DestroyScene();
    graph.Release(roots);
}

} // namespace Engine
