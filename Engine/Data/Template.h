#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/SceneObject.h"

#include <string>
#include <string_view>

namespace Engine {

/// A tree of scene objects described in a data file, to be instantiated any number of times. Cheap to copy.
/// In data: its resource path.
class ObjectTemplate {
public:
    /// No template.
    ObjectTemplate() = default;

    /// The file is parsed when it is first needed. Throws DataError when there is no such file.
    explicit ObjectTemplate(std::string_view path);

    explicit operator bool() const { return !_path.empty(); }

    /// The root's name, which instances bear too: the file's own name unless it gives one.
    std::string Name() const;

    /// Makes a copy, placed under the parent as the file says. Its active components are created inside the call.
    /// Throws DataError, and then leaves nothing behind.
    SceneObject& Instantiate(Transform* parent = nullptr) const;

    /// The same, at a world position and unrotated by the time its components are created.
    SceneObject& InstantiateAt(Vec3 position, Transform* parent = nullptr) const;

    /// A loaded copy outside the scene, whose components are never created: for reading what the file says.
    const SceneObject& Prototype() const;

private:
    std::string _path;
};

/// A template whose root carries a T.
template <class T>
class Template {
public:
    Template() = default;
    explicit Template(std::string_view path) : _object(path) {}

    explicit operator bool() const { return bool(_object); }
    std::string Name() const { return _object.Name(); }

    T& Instantiate(Transform* parent = nullptr) const { return _object.Instantiate(parent).template Get<T>(); }

    T& InstantiateAt(Vec3 position, Transform* parent = nullptr) const
    {
        return _object.InstantiateAt(position, parent).template Get<T>();
    }

    /// The prototype's T.
    const T* operator->() const { return &_object.Prototype().template Get<T>(); }

private:
    ObjectTemplate _object;
};

} // namespace Engine
