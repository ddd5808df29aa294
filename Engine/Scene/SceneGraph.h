#pragma once

#include "Engine/Scene/SceneObject.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine::Detail {

/// Owns a world's scene objects, and takes them and their components through their lives. It outlives every System.
///
/// Memory is freed only by FreeDestroyed, once a frame, so plain pointers stay good across any callback.
class SceneGraph {
public:
    SceneObject& Create(std::string name, std::shared_ptr<Component> transform, Transform* parent);
    Component& Attach(SceneObject& object, std::shared_ptr<Component> component);
    std::vector<SceneObject*> Roots() const;

    /// Keeps an object out of the scene: inactive, with nothing at or below it created, until it is released.
    void Hold(SceneObject& object);

    /// All the objects are in the scene before the first of their components is created.
    void Release(std::span<SceneObject* const> objects);

    static void NotifyLoaded(Component& component) { component.OnLoad(); }

    /// Gives the callbacks that a changed switch calls for.
    void Refresh(Component& component);
    void Refresh(SceneObject& object);

    /// The same after a change of parent. What is put under an object that is being destroyed goes with it.
    void Settle(SceneObject& object);

    void StartComponents();
    void UpdateComponents();
    void LateUpdateComponents();

    void RequestDestruction(SceneObject& object) { _requests.Objects.emplace_back(object); }
    void RequestDestruction(Component& component) { _requests.Components.emplace_back(component); }
    void CarryOutDestructions();

    /// Destroys one object inside the call, while other requests go on waiting.
    void DestroyNow(SceneObject& object);

    /// Destroys the roots that are not kept across scenes.
    void DestroyScene();
    void DestroyAll();
    void FreeDestroyed();

private:
    struct Requests {
        std::vector<Ref<SceneObject>> Objects;
        std::vector<Ref<Component>> Components;

        bool IsEmpty() const { return Objects.empty() && Components.empty(); }
    };

    /// In hierarchy order.
    struct Doomed {
        std::vector<SceneObject*> Objects;
        std::vector<Component*> Components;
    };

    static void SpreadActivity(SceneObject& object, std::vector<Component*>& affected);
    static void StopRoutines(Component& component);
    static void Doom(SceneObject& object, Doomed& doomed);
    static void Doom(Component& component, Doomed& doomed);
    static bool ComesFirst(const Component* a, const Component* b);

    void RefreshTrees(std::span<SceneObject* const> objects);
    void Start(Component& component);
    void DisableRequested(Doomed& doomed);
    void Bury(const Doomed& doomed);

    std::vector<std::shared_ptr<SceneObject>> _objects; ///< Oldest first.
    std::vector<std::shared_ptr<Object>> _destroyed;
    std::vector<Component*> _awaitingStart;
    std::vector<Component*> _updated;
    std::vector<Component*> _lateUpdated;
    Requests _requests;
    int _objectsMade = 0;
    std::uint64_t _componentsAttached = 0;
};

} // namespace Engine::Detail
