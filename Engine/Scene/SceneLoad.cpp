#include "Engine/Scene/SceneLoad.h"

#include "Engine/Data/Content.h"
#include "Engine/Data/ObjectLoader.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/World.h"

#include <deque>
#include <string>

namespace Engine {

namespace {

Node ReadScene(std::string_view name)
{
    return Content::Current().Data("Scenes/" + std::string(name));
}

/// Works off the loads in order: one frame to read a scene's file, and the next to activate it.
class SceneLoadQueue final : public System {
public:
    static constexpr Phase PHASE = Phase::SceneLoading;

    void Add(std::string_view name, std::shared_ptr<float> progress)
    {
        _loads.push_back({std::string(name), std::move(progress)});
    }

    void Step() override
    {
        if (_loads.empty())
            return;

        // Off the queue while it is worked on, so that a load which throws is not tried again.
        Load load = std::move(_loads.front());
        _loads.pop_front();
        if (*load.Progress < FILE_READ) {
            ReadScene(load.Name);
            *load.Progress = FILE_READ;
            _loads.push_front(std::move(load));
        } else {
            SceneLoad::Now(load.Name);
            *load.Progress = 1;
        }
    }

private:
    static constexpr float FILE_READ = 0.9f;

    struct Load {
        std::string Name;
        std::shared_ptr<float> Progress;
    };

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
