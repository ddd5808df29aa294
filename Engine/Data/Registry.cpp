/*
 * Keeps the one table of registered classes and looks them up by name or by dynamic type.
 * Registrations fill it, and DescribedOf uses it to pair an object with the fullest description
 * known for it. FindByTypeName builds on that to pick a component by class name.
 */
#include "Engine/Data/Registry.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"

#include <fmt/core.h>

#include <unordered_map>

namespace Engine::Detail {

namespace {

struct Classes {
    // ByName points at the entries in here, which stay where they are when the map grows.
    std::unordered_map<const std::type_info*, RegisteredClass> ById;
    std::unordered_map<std::string_view, const RegisteredClass*> ByName; ///< Null for a name that is shared.
};

/// Made on first use, since registrations run before main, in no fixed order.
Classes& AllClasses()
{
    static Classes classes;
    return classes;
}

} // namespace

void Register(const RegisteredClass& entry)
{
    Classes& classes = AllClasses();
    // Registering a class again keeps its first entry, so its name does not count as shared.
    const RegisteredClass* stored = &classes.ById.try_emplace(entry.Id, entry).first->second;
    const RegisteredClass*& named = classes.ByName.try_emplace(entry.Name, stored).first->second;
    // A second class finds the first one's pointer under its name and clears it. A third finds
    // null, which differs from its own entry too, so the name stays shared.
    if (named != stored)
        named = nullptr;
}

const RegisteredClass* FindClass(std::string_view name, const Node& where)
{
    const auto& byName = AllClasses().ByName;
    const auto found = byName.find(name);
    if (found == byName.end())
        return nullptr;
    if (!found->second)
        where.Fail(fmt::format("expected one class to be registered as '{}', found several", name));
    return found->second;
}

const RegisteredClass* FindClass(const std::type_info& id)
{
    const auto& byId = AllClasses().ById;
    const auto found = byId.find(&id);
    return found == byId.end() ? nullptr : &found->second;
}

Described DescribedOf(Object& object)
{
    // The description's functions cast from void* to the registered class itself, so they need the
    // address of the whole object, not of its Object part.
    if (const RegisteredClass* registered = FindClass(typeid(object)))
        return {&registered->Description(), dynamic_cast<void*>(&object)};
    if (auto* component = dynamic_cast<Component*>(&object))
        return {&ComponentType(), component};
    return {&TypeOf<Object>(), &object};
}

Object* FindByTypeName(SceneObject& object, std::string_view name)
{
    if (name == TypeName<SceneObject>())
        return &object;
    for (const auto& component : object.Components()) {
        if (DescribedOf(*component).Info->IsCalled(name))
            return component.get();
    }
    return nullptr;
}

} // namespace Engine::Detail
