#include "Engine/Scene/SceneLoad.h"

#include "Engine/Data/Content.h"
#include "Engine/Data/ObjectLoader.h"
#include "Engine/Scene/PieceWorkers.h"
#include "Engine/Scene/Preparation.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/World.h"

#include <malloc.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>

namespace Engine {

namespace {

Node ReadScene(std::string_view name)
{
    return Content::Current().Data("Scenes/" + std::string(name));
}

/// Works off the loads in order: one frame to plan the preparation and set the workers going, as many as it takes to
/// hand the pieces over and read the scene's file, one to rehearse it and one to activate it.
class SceneLoadQueue final : public System {
public:
    static constexpr Phase PHASE = Phase::SceneLoading;

    void Add(std::string_view name, std::shared_ptr<float> progress)
    {
        _loads.push_back({.Name = std::string(name), .Progress = std::move(progress)});
    }

    void Step() override
    {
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

        if (load.Plan)
            Prepare(load);
        else
            Plan(load);
        // The scene is read once everything is parsed, so that reading it takes no time of its own.
        if (load.Next == load.Plan->size()) {
            load.Workers.reset();
            // The workers allocated from heaps of their own, which keep what was freed unless asked.
            malloc_trim(0);
            ReadScene(load.Name);
            load.IsRead = true;
        }
        *load.Progress = FILE_READ * static_cast<float>(load.IsRead ? 1 : load.Done / std::max(load.Cost, 1.0));
        _loads.push_front(std::move(load));
    }

private:
    static constexpr float FILE_READ = 0.9f;

    struct Load {
        std::string Name;
        std::shared_ptr<float> Progress;
        std::shared_ptr<const std::vector<Preparation::Piece>> Plan;
        std::unique_ptr<PieceWorkers> Workers;
        std::size_t Next = 0;
        double Cost = 0; ///< Of the whole plan, on the workers and the main thread.
        double Done = 0;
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

    static void Plan(Load& load)
    {
        auto plan = std::make_shared<std::vector<Preparation::Piece>>(Preparation::Plan());
        for (const Preparation::Piece& piece : *plan)
            load.Cost += piece.Cost + piece.WorkCost;
        load.Plan = plan;
        load.Workers = std::make_unique<PieceWorkers>(std::move(plan));
    }

    /// Hands over the pieces whose turn it is, as far as the frame's budget goes, and no more bytes than the workers
    /// may hold, since what is handed over is kept until the next draw. Without waiting for the workers, a frame ends
    /// early at a piece that they have not done yet.
    static void Prepare(Load& load)
    {
        const bool waits = World::Current().Options().LoadsWaitForWorkers;
        double spent = 0;
        std::size_t bytes = 0;
        for (; load.Next < load.Plan->size(); ++load.Next) {
            const Preparation::Piece& piece = (*load.Plan)[load.Next];
            const bool isFull = spent + piece.Cost > Preparation::MICROSECONDS_A_FRAME ||
                                bytes + piece.Bytes > PieceWorkers::BYTES_AHEAD;
            if ((spent > 0 || bytes > 0) && isFull)
                break;
            if (!load.Workers->HasWorked(load.Next)) {
                if (!waits)
                    break;
                load.Workers->WaitFor(load.Next);
            }
            spent += piece.Cost;
            bytes += piece.Bytes;
            load.Done += piece.Cost + piece.WorkCost;
            try {
                piece.Finish();
            } catch (const std::exception&) {
                // Only readied ahead: whatever uses it meets the fault again, and reports it with file and line.
            }
            load.Workers->Release(load.Next);
        }
    }

    std::deque<Load> _loads;
};

} // namespace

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
