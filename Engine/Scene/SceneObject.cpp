/*
 * Requests that change the scene (creation, attaching, a switched active flag, destruction) are
 * passed on to the world's one SceneGraph, which does the work. Destroying merely queues a request
 * there, while a changed switch is acted on inside the call. Path lookup leaves the graph out and
 * walks the transforms, one name at a time.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/World.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

using Detail::ComponentFactory;
using Detail::SceneGraph;

namespace {

const Registration<SceneObject> REGISTRATION;

// The two special names are tested first, so a child that is itself called "." or ".." cannot be
// reached. Among children of the same name the first in order wins.
const Transform* Neighbour(const Transform& from, std::string_view name)
{
    if (name == ".")
        return &from;
    if (name == "..")
        return from.Parent();
    for (const Transform* child : from.Children()) {
        if (child->Owner().Name() == name)
            return child;
    }
    return nullptr;
}

} // namespace

void SceneObject::Describe(Type<SceneObject>& type)
{
    type.Property("active", &SceneObject::SetActive).Method("SetActive", &SceneObject::SetActive);
}

SceneObject& SceneObject::Create(std::string name, Transform* parent)
{
    return World::Get<SceneGraph>().Create(std::move(name), ComponentFactory::Make<Transform>(), parent);
}

SceneObject& SceneObject::CreateUI(std::string name, Transform* parent)
{
    return World::Get<SceneGraph>().Create(std::move(name), ComponentFactory::Make<UITransform>(), parent);
}

SceneObject::SceneObject(Detail::SceneGraphOnly, int instanceId, std::string name)
    : _instanceId(instanceId), _name(std::move(name))
{
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer >= Layers::COUNT)
        throw std::out_of_range(fmt::format("There is no layer {}", layer));
    _layer = layer;
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(_isActive, active) != active)
        World::Get<SceneGraph>().Refresh(*this);
}

void SceneObject::Destroy()
{
    World::Get<SceneGraph>().RequestDestruction(*this);
}

SceneObject* SceneObject::FindChild(std::string_view path) const
{
    const Transform* found = _transform;
    while (found && !path.empty()) {
        // For "Panel/Title" the name is "Panel" and six characters go, slash included; then
        // "Title" has no slash, and the min stops the removal at its five characters. An empty
        // path therefore finds the object itself.
        const std::string_view name = path.substr(0, path.find('/'));
        found = Neighbour(*found, name);
        path.remove_prefix(std::min(path.size(), name.size() + 1));
    }
    return found ? &found->Owner() : nullptr;
}

Component& SceneObject::Attach(std::shared_ptr<Component> component)
{
    return World::Get<SceneGraph>().Attach(*this, std::move(component));
}

void SceneObject::ThrowMissing(const std::type_info& type) const
{
    // The demangler allocates its result with malloc, hence std::free as the deleter; it returns
    // null on failure, and the raw type name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    throw std::logic_error(fmt::format("The object '{}' has no {}", _name, readable ? readable.get() : type.name()));
}

} // namespace Engine
