#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/UITransform.h"

#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

/// A named node of the scene: a transform and the components on it. The World owns it; everyone else holds a Ref.
class SceneObject final : public Object {
public:
    static void Describe(Type<SceneObject>& type);

    /// A new, active, empty object, at its parent's origin and on its parent's layer.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    /// The same with a UITransform.
    static SceneObject& CreateUI(std::string name, Transform* parent = nullptr);

    SceneObject(Detail::SceneGraphOnly, int instanceId, std::string name);

    /// Unique within the world, and never 0.
    int InstanceId() const { return _instanceId; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    int Layer() const { return _layer; }

    /// For this object alone. Throws std::out_of_range unless it is 0 to 31.
    void SetLayer(int layer);

    Transform& GetTransform() const { return *_transform; }

    /// The object's own switch.
    bool IsActive() const { return _isActive; }

    /// Its own switch and those of all its ancestors. False while its file is still being loaded.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

    /// Creates, enables or disables the components on and below the object inside the call.
    void SetActive(bool active);

    /// Disables and destroys the object and everything below it at the end of the frame. Asking twice is harmless.
    void Destroy();

    /// Lets a root object survive scene loads.
    void KeepAcrossScenes() { _isKeptAcrossScenes = true; }

    /// The transform first, then the others in the order in which they were added.
    std::span<const std::shared_ptr<Component>> Components() const { return _components; }

    /// On an active object, the component is created inside the call.
    template <class T>
    T& Add()
    {
        return static_cast<T&>(Attach(Detail::ComponentFactory::Make<T>()));
    }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Find() const
    {
        for (const auto& component : Components()) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// Like Find, but throws std::logic_error when there is none.
    template <class T>
    T& Get() const
    {
        if (T* found = Find<T>())
            return *found;
        ThrowMissing(typeid(T));
    }

    /// Every T on this object and below it, active or not, in hierarchy order.
    template <class T>
    std::vector<T*> FindAllInTree() const
    {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    /// The first of FindAllInTree, or null.
    template <class T>
    T* FindInTree() const
    {
        const std::vector<T*> all = FindAllInTree<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// The nearest T on this object or above it, or null.
    template <class T>
    T* FindInParents() const
    {
        if (T* found = Find<T>())
            return found;
        const Transform* parent = GetTransform().Parent();
        return parent ? parent->Owner().FindInParents<T>() : nullptr;
    }

    /// By names, such as "Panel/Title"; "." is the object itself and ".." its parent. Null when there is none.
    SceneObject* FindChild(std::string_view path) const;

private:
    friend class Detail::SceneGraph;

    Component& Attach(std::shared_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T>
    void Collect(std::vector<T*>& all) const
    {
        for (const auto& component : Components()) {
            if (T* found = dynamic_cast<T*>(component.get()))
                all.push_back(found);
        }
        for (const Transform* child : GetTransform().Children())
            child->Owner().Collect(all);
    }

    int _instanceId;
    std::string _name;
    int _layer = 0;
    Transform* _transform = nullptr;
    std::vector<std::shared_ptr<Component>> _components;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isHeld = false; ///< Kept out of the scene: the root of a prototype, or of a file that is being loaded.
    bool _isKeptAcrossScenes = false;
    bool _isDoomed = false; ///< Its destruction is under way.
};

} // namespace Engine
