#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/ComponentState.h"
#include "Engine/Scene/Routine.h"

#include <string_view>

namespace Engine {

class SceneObject;
class Transform;

template <class T>
class Type;

/// A piece of behaviour, owned by its scene object. An exception that leaves a callback is logged.
///
/// Constructors do nothing but set defaults: a template's prototype is constructed and loaded, but never created.
class Component : public Object {
public:
    /// Both throw std::logic_error in a constructor, and once the component has been destroyed.
    SceneObject& Owner() const;
    Transform& GetTransform() const;

    /// A disabled component is still created, but neither started nor updated. In data: `enabled`, on any component.
    bool IsEnabled() const { return _lifecycle.IsEnabled; }
    void SetEnabled(bool enabled);

    /// Between OnEnable and OnDisable: enabled, and its object active in the hierarchy.
    bool IsRunning() const { return _lifecycle.IsRunning; }

    /// Removes the component at the end of the frame.
    void Destroy();

    /// Runs the routine up to its first yield at once. On an inactive object it logs an error and gives None.
    RoutineId StartRoutine(Routine routine);

    /// Does nothing for None, or for a routine that has ended. A routine may stop itself.
    void StopRoutine(RoutineId id);

    /// Calls a described method after seconds of game time, also on an inactive object, unless the component has been
    /// destroyed by then. Throws std::invalid_argument for a name that the type does not describe.
    void CallLater(std::string_view method, float seconds);

    /// Drops the calls that CallLater has not made yet.
    void CancelDelayedCalls();

protected:
    /// All fields of the file are set, and nothing of it has been created yet. Runs on inactive objects and on
    /// prototypes too, so it may only derive fields from fields.
    virtual void OnLoad() {}

    /// The first time the object is active in the hierarchy, inside the instantiating or activating call.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first Update.
    virtual void OnStart() {}
    virtual void Update() {}

    /// After every component's Update, the tweens and the animators.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}

    /// Only for a component that was created. Refs to everything that is destroyed along with it are still present.
    virtual void OnDestroy() {}

private:
    friend class Detail::SceneGraph;
    friend struct Detail::ComponentFactory;

    Detail::ComponentState _lifecycle;
};

/// Makes components, noting which per-frame callbacks their class overrides: the frame visits no others.
struct Detail::ComponentFactory {
    template <class T>
    static std::shared_ptr<Component> Make()
    {
        using Inherited = void (Component::*)();
        std::shared_ptr<Component> component = std::make_shared<T>();
        component->_lifecycle.HasUpdate = !requires { requires std::same_as<decltype(&T::Update), Inherited>; };
        component->_lifecycle.HasLateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
        return component;
    }
};

} // namespace Engine
