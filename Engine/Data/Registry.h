#pragma once

#include "Engine/Data/Asset.h"
#include "Engine/Data/TypeInfo.h"
#include "Engine/Scene/Transform.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

// The classes that have a Registration, by name and by dynamic type.
namespace Engine::Detail {

struct RegisteredClass {
    const std::type_info* Id = nullptr;
    std::string_view Name;
    const TypeInfo& (*Description)() = nullptr;
    std::shared_ptr<Component> (*MakeComponent)() = nullptr; ///< Null unless a file may list it under `components`.
    AssetRef<Asset> (*MakeAsset)() = nullptr;                ///< Null unless it is an asset.
    std::string_view FileExtension;                          ///< Empty unless the asset stands for a file.
};

template <class T>
RegisteredClass ClassOf()
{
    RegisteredClass entry{&typeid(T), TypeName<T>(), &TypeOf<T>};
    if constexpr (std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T> && !std::is_abstract_v<T>)
        entry.MakeComponent = &ComponentFactory::Make<T>;
    if constexpr (std::is_base_of_v<Asset, T> && !std::is_abstract_v<T>)
        entry.MakeAsset = []() -> AssetRef<Asset> { return std::make_shared<T>(); };
    if constexpr (requires { T::FILE_EXTENSION; })
        entry.FileExtension = T::FILE_EXTENSION;
    return entry;
}

void Register(const RegisteredClass& entry);

/// Null when there is none. A name that two classes share is a fault of the node that uses it.
const RegisteredClass* FindClass(std::string_view name, const Node& where);
const RegisteredClass* FindClass(const std::type_info& id);

/// By the object's dynamic type. Without a Registration, a component has only what all have, and others nothing.
Described DescribedOf(Object& object);

/// The object itself for "SceneObject", or else its first component of the named class or of one derived from it.
/// Null when there is none.
Object* FindByTypeName(SceneObject& object, std::string_view name);

} // namespace Engine::Detail
