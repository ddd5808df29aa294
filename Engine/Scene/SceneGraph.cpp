/*
 * Owns the scene objects and takes their components from creation to destruction. Changes of
 * activity, enabling or parentage end in Refresh, which compares a component's flags with its
 * state and makes the callbacks that are due. Components that begin to run wait in a list until
 * StartComponents enters them in the lists that the update walks read. Destruction is requested,
 * carried out in CarryOutDestructions, and followed by the release of memory in FreeDestroyed, so
 * the raw pointers in those lists stay valid in between.
 */
#include "Engine/Scene/SceneGraph.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/RoutineRunner.h"
#include "Engine/Scene/World.h"

#include <algorithm>
#include <utility>

namespace Engine::Detail {

using Stage = ComponentState::Stage;

SceneObject& SceneGraph::Create(std::string name, std::shared_ptr<Component> transform, Transform* parent)
{
    const int layer = parent ? parent->Owner().Layer() : 0;
    SceneObject& object =
        *_objects.emplace_back(std::make_shared<SceneObject>(SceneGraphOnly(), ++_objectsMade, std::move(name)));
    object._layer = layer;
    // The cast is unchecked: the component passed in must be a Transform.
    object._transform = static_cast<Transform*>(transform.get());
    Attach(object, std::move(transform));
    object._transform->Link(parent);
    Settle(object);
    return object;
}

Component& SceneGraph::Attach(SceneObject& object, std::shared_ptr<Component> component)
{
    if (!object.IsAlive())
        throw std::logic_error("A component was added to a destroyed object");

    Component& attached = *object._components.emplace_back(std::move(component));
    attached._lifecycle.Owner = &object;
    attached._lifecycle.Order = ++_componentsAttached;
    // Refresh would still create the component here, since a doomed object can be active. As a
    // request, it is doomed without an OnCreate.
    if (object._isDoomed)
        RequestDestruction(attached);
    else
        Refresh(attached);
    return attached;
}

std::vector<SceneObject*> SceneGraph::Roots() const
{
    std::vector<SceneObject*> roots;
    for (const auto& object : _objects) {
        if (!object->_transform->Parent() && !object->_isHeld)
            roots.push_back(object.get());
    }
    return roots;
}

void SceneGraph::Hold(SceneObject& object)
{
    object._isHeld = true;
    Refresh(object);
}

void SceneGraph::Release(std::span<SceneObject* const> objects)
{
    // All flags are cleared before the refresh, so the first callback already finds the whole
    // group released.
    for (SceneObject* object : objects)
        object->_isHeld = false;
    RefreshTrees(objects);
}

void SceneGraph::Refresh(Component& component)
{
    ComponentState& state = component._lifecycle;
    const auto isInPlay = [&] { return !state.IsDoomed && state.Owner && state.Owner->IsActiveInHierarchy(); };

    if (state.Reached == Stage::Loaded && isInPlay()) {
        // Creating bars a second OnCreate if the callback leads back here. It also ranks below
        // Created, so such a nested call cannot enable the component early.
        state.Reached = Stage::Creating;
        Log::Guard([&] { component.OnCreate(); });
        state.Reached = Stage::Created;
    }

    // Evaluated after OnCreate, which may have disabled the component or deactivated its object;
    // OnEnable is then left out.
    const bool shouldRun = state.Reached >= Stage::Created && state.IsEnabled && isInPlay();
    // Stored before the callback, so an OnEnable that disables its own component gets a nested
    // call that sees it running and calls OnDisable.
    if (std::exchange(state.IsRunning, shouldRun) == shouldRun)
        return;
    // A component switched off and on before its start is queued twice; StartComponents skips the
    // second entry by its stage.
    if (shouldRun && state.Reached != Stage::Started)
        _awaitingStart.push_back(&component);
    Log::Guard([&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void SceneGraph::Refresh(SceneObject& object)
{
    SceneObject* const objects[] = {&object};
    RefreshTrees(objects);
}

void SceneGraph::Settle(SceneObject& object)
{
    const Transform* parent = object._transform->Parent();
    // Doom walks the children that a parent has at that moment, so one linked later needs a
    // request of its own.
    if (parent && parent->Owner()._isDoomed)
        RequestDestruction(object);
    Refresh(object);
}

// Every flag is right before the first callback, and each component looks at the flags anew when its turn comes, so a
// callback may switch or move any object.
void SceneGraph::RefreshTrees(std::span<SceneObject* const> objects)
{
    std::vector<Component*> affected;
    for (SceneObject* object : objects)
        SpreadActivity(*object, affected);

    for (Component* component : affected) {
        // Checked first because Owner throws for a buried component, and stopping routines runs
        // destructors of their locals.
        if (component->IsAlive() && !component->Owner().IsActiveInHierarchy())
            StopRoutines(*component);
    }
    for (Component* component : affected)
        Refresh(*component);
}

void SceneGraph::SpreadActivity(SceneObject& object, std::vector<Component*>& affected)
{
    const Transform* parent = object._transform->Parent();
    const bool isActive = object._isActive && !object._isHeld && (!parent || parent->Owner().IsActiveInHierarchy());
    // Children take only this flag from above, so an unchanged one ends the walk: switching on an
    // object below an inactive parent affects nothing.
    if (std::exchange(object._isActiveInHierarchy, isActive) == isActive)
        return;

    for (const auto& component : object._components)
        affected.push_back(component.get());
    for (const Transform* child : object._transform->Children())
        SpreadActivity(child->Owner(), affected);
}

void SceneGraph::StopRoutines(Component& component)
{
    if (std::exchange(component._lifecycle.HasStartedRoutines, false))
        World::Get<RoutineRunner>().StopAllOf(component);
}

bool SceneGraph::ComesFirst(const Component* a, const Component* b)
{
    return a->_lifecycle.Order < b->_lifecycle.Order;
}

void SceneGraph::StartComponents()
{
    while (!_awaitingStart.empty()) {
        // Swapped out, since OnStart may enable components and so append to the list. The outer
        // loop starts those too, within the same call.
        std::vector<Component*> batch = std::exchange(_awaitingStart, {});
        std::ranges::sort(batch, ComesFirst);
        for (Component* component : batch) {
            if (component->IsRunning() && component->_lifecycle.Reached != Stage::Started)
                Start(*component);
        }
    }
}

void SceneGraph::Start(Component& component)
{
    const auto enlist = [&](std::vector<Component*>& list) {
        // Keeps the list in order of attachment however late a component starts: with orders 2, 5
        // and 9 present, 7 goes in before 9.
        list.insert(std::ranges::upper_bound(list, &component, ComesFirst), &component);
    };
    component._lifecycle.Reached = Stage::Started;
    if (component._lifecycle.HasUpdate)
        enlist(_updated);
    if (component._lifecycle.HasLateUpdate)
        enlist(_lateUpdated);
    Log::Guard([&] { component.OnStart(); });
}

void SceneGraph::UpdateComponents()
{
    // The list must not change during the walk. Enabling a component only queues it for its start,
    // and a destroyed one stays listed until FreeDestroyed.
    for (Component* component : _updated) {
        if (component->IsRunning())
            Log::Guard([&] { component->Update(); });
    }
}

void SceneGraph::LateUpdateComponents()
{
    for (Component* component : _lateUpdated) {
        if (component->IsRunning())
            Log::Guard([&] { component->LateUpdate(); });
    }
}

void SceneGraph::CarryOutDestructions()
{
    if (_requests.IsEmpty())
        return;

    Doomed doomed;
    // Callbacks may request more destruction, so rounds go on until none is left, and told
    // remembers who has had OnDestroy. If three components are told and one of them dooms a
    // fourth, the next round begins at index 3.
    for (std::size_t told = 0; !_requests.IsEmpty();) {
        DisableRequested(doomed);
        for (; told < doomed.Components.size(); ++told) {
            Component& component = *doomed.Components[told];
            if (component._lifecycle.Reached != Stage::Loaded)
                Log::Guard([&] { component.OnDestroy(); });
            // Comes after OnDestroy, which may itself have started a routine.
            StopRoutines(component);
        }
    }
    Bury(doomed);
}

void SceneGraph::DisableRequested(Doomed& doomed)
{
    for (std::size_t disabled = doomed.Components.size(); !_requests.IsEmpty();) {
        const Requests requests = std::exchange(_requests, {});
        for (const Ref<SceneObject>& object : requests.Objects) {
            if (object)
                Doom(*object, doomed);
        }
        for (const Ref<Component>& component : requests.Components) {
            if (component)
                Doom(*component, doomed);
        }
        // The whole batch is marked before the first OnDisable. Being doomed takes a component out
        // of play, so Refresh switches off those that were running.
        for (; disabled < doomed.Components.size(); ++disabled)
            Refresh(*doomed.Components[disabled]);
    }
}

void SceneGraph::Doom(SceneObject& object, Doomed& doomed)
{
    // An object requested twice, or along with its parent, is listed once.
    if (std::exchange(object._isDoomed, true))
        return;
    doomed.Objects.push_back(&object);
    for (const auto& component : object._components)
        Doom(*component, doomed);
    for (const Transform* child : object._transform->Children())
        Doom(child->Owner(), doomed);
}

void SceneGraph::Doom(Component& component, Doomed& doomed)
{
    if (!std::exchange(component._lifecycle.IsDoomed, true))
        doomed.Components.push_back(&component);
}

void SceneGraph::Bury(const Doomed& doomed)
{
    for (SceneObject* object : doomed.Objects) {
        Transform& transform = *object->_transform;
        for (Transform* child : std::exchange(transform._children, {}))
            child->_parent = nullptr;
        // Already null for a child whose parent was buried before it. The top of a doomed subtree
        // still has to leave the list of a surviving parent.
        if (Transform* parent = std::exchange(transform._parent, nullptr))
            std::erase(parent->_children, &transform);
        object->EndLife();
        _destroyed.push_back(object->shared_from_this());
    }
    for (Component* component : doomed.Components) {
        SceneObject& owner = *std::exchange(component->_lifecycle.Owner, nullptr);
        component->EndLife();
        // Objects are buried first, so this tells the two cases apart. A dead owner keeps holding
        // its components until it is freed itself; one taken from a living object needs a place in
        // _destroyed before the owner lets go of it.
        if (owner.IsAlive()) {
            _destroyed.push_back(component->shared_from_this());
            std::erase_if(owner._components, [&](const auto& attached) { return attached.get() == component; });
        }
    }
    std::erase_if(_objects, [](const auto& object) { return !object->IsAlive(); });
}

void SceneGraph::DestroyNow(SceneObject& object)
{
    // Earlier requests are set aside, so that only this object, and what its callbacks request,
    // goes now. The queue is empty again when they are put back.
    Requests waiting = std::exchange(_requests, {});
    RequestDestruction(object);
    CarryOutDestructions();
    _requests = std::move(waiting);
}

void SceneGraph::DestroyScene()
{
    // Roots leaves out held objects, so they survive the change of scene, as do those marked to be
    // kept.
    for (SceneObject* root : Roots()) {
        if (!root->_isKeptAcrossScenes)
            RequestDestruction(*root);
    }
    CarryOutDestructions();
}

void SceneGraph::DestroyAll()
{
    // Repeated because callbacks may create objects while others are destroyed. Held and kept
    // objects go too.
    while (!_objects.empty()) {
        for (const auto& object : _objects) {
            if (!object->_transform->Parent())
                RequestDestruction(*object);
        }
        CarryOutDestructions();
    }
    FreeDestroyed();
}

void SceneGraph::FreeDestroyed()
{
    if (_destroyed.empty())
        return;
    // These lists own nothing, so their dead entries must go before the memory does.
    for (std::vector<Component*>* list : {&_awaitingStart, &_updated, &_lateUpdated})
        std::erase_if(*list, [](const Component* component) { return !component->IsAlive(); });

    // Taken out first, since destructors may call back.
    const auto destroyed = std::exchange(_destroyed, {});
}

} // namespace Engine::Detail
