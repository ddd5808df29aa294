/*
 * Keeps the current world, its states and its frame loop. Get makes a state on first use and hands
 * it to Adopt and, for a system, to Schedule. A step advances the clock and then runs the phases
 * in order; within each, the scene graph does its part before the systems, which follow in the
 * order they were made.
 */
#include "Engine/Scene/World.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/WorldClock.h"
#include "Engine/Scene/SceneGraph.h"

#include <stdexcept>

namespace Engine {

using Detail::SceneGraph;

namespace {

void StepScene(SceneGraph& graph, Phase phase)
{
    switch (phase) {
    case Phase::Start:
        return graph.StartComponents();
    case Phase::Update:
        return graph.UpdateComponents();
    case Phase::LateUpdate:
        return graph.LateUpdateComponents();
    case Phase::Destruction:
        graph.CarryOutDestructions();
        return graph.FreeDestroyed();
    default:
        return;
    }
}

} // namespace

World::World(WorldOptions options) : _options(std::move(options))
{
    // Thrown before _current is touched, and a constructor that throws runs no destructor, so the
    // existing world stays current.
    if (_current)
        throw std::logic_error("A world was made while another exists");
    // Has to come before the first Get, which finds the world through Current.
    _current = this;

    // Made first, so that they are freed last.
    Get<Detail::WorldClock>();
    Get<SceneGraph>();
}

World::~World()
{
    // Done while all states are still in place, so that code run by it can still use Get.
    Get<SceneGraph>().DestroyAll();

    // A state can be reached until its destructor has ended. One that is asked for after that is made anew, and so
    // is freed in its turn.
    while (!_states.empty()) {
        // Taken off the list before it is freed, since its destructor may call Get and so append
        // to _states.
        State state = std::move(_states.back());
        _states.pop_back();
        state.Value.reset();
        _slots[state.Slot] = nullptr;
    }
    _current = nullptr;
}

void World::Step(double seconds)
{
    Get<Detail::WorldClock>().Advance(seconds);
    // Relies on Layout being the last phase and on the values running from 0 without gaps.
    for (int phase = 0; phase <= static_cast<int>(Phase::Layout); ++phase)
        Run(static_cast<Phase>(phase));
}

std::vector<SceneObject*> World::Roots() const
{
    return Get<SceneGraph>().Roots();
}

SceneObject* World::FindObject(std::string_view path) const
{
    const std::string_view rootName = path.substr(0, path.find('/'));
    // "Canvas/Panel" leaves "Panel". For "Canvas" alone the minimum keeps the start within the
    // string, where substr would otherwise throw, and leaves an empty path.
    const std::string_view below = path.substr(std::min(path.size(), rootName.size() + 1));
    for (const SceneObject* root : Roots()) {
        // Roots may share a name, so the search goes on when the path leads nowhere below this
        // one.
        if (SceneObject* found = root->Name() == rootName ? root->FindChild(below) : nullptr)
            return found;
    }
    return nullptr;
}

void World::ThrowNoWorld()
{
    throw std::logic_error("There is no world");
}

std::size_t World::NewSlot()
{
    // Counted across worlds, because Get keeps a type's number for good; a later world starts with
    // empty slots under the same numbers.
    static std::size_t slotsTaken = 0;
    return slotsTaken++;
}

void World::Adopt(std::size_t slot, std::shared_ptr<void> state)
{
    // Types may be made out of the order of their numbers. Slot 4 in an empty list makes five
    // entries, and Get takes the null ones as not yet made.
    _slots.resize(std::max(_slots.size(), slot + 1));
    _slots[slot] = state.get();
    _states.push_back({slot, std::move(state)});
}

void World::Schedule(Phase phase, System& system)
{
    _systems.push_back({phase, &system});
}

void World::Run(Phase phase)
{
    StepScene(Get<SceneGraph>(), phase);

    // By index, since a step may make further systems.
    for (std::size_t index = 0; index < _systems.size(); ++index) {
        if (_systems[index].When == phase)
            Log::Guard([&] { _systems[index].Stepped->Step(); });
    }
}

} // namespace Engine
