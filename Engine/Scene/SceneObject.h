#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/UITransform.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A named node of the scene: a transform and the components on it. The World owns it; everyone else holds a Ref.
class SceneObject final : public Object {
public:
    /// A new, active, empty object, at its parent's origin.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    /// The same with a UITransform.
    static SceneObject& CreateUI(std::string name, Transform* parent = nullptr);

    /// Unique within the world, and never 0.
    int InstanceId() const;

    const std::string& Name() const;
    void SetName(std::string name);

    int Layer() const;
    void SetLayer(int layer);

    Transform& GetTransform() const;

    /// The object's own switch.
    bool IsActive() const;

    /// Its own switch and those of all its ancestors.
    bool IsActiveInHierarchy() const;

    /// Creates, enables or disables the components on and below the object inside the call.
    void SetActive(bool active);

    /// Disables and destroys the object and everything below it at the end of the frame. Asking twice is harmless.
    void Destroy();

    /// Lets a root object survive scene loads.
    void KeepAcrossScenes();

    /// The transform first, then the others in the order in which they were added.
    std::span<const std::shared_ptr<Component>> Components() const;

    /// On an active object, the component is created inside the call.
    template <class T>
    T& Add()
    {
        return static_cast<T&>(Attach(std::make_shared<T>()));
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
};

} // namespace Engine
