#pragma once

#include "Engine/Core/Names.h"
#include "Engine/Core/Object.h"

#include <string_view>
#include <typeinfo>

namespace Engine::Detail {

/// The class that a reference asks for, in a form that the loaders can take without being templates.
struct Kind {
    const std::type_info* Id;
    std::string_view Name;
    bool (*Includes)(const Object&); ///< True for derived classes too.
};

template <class T>
bool IsOfClass(const Object& object)
{
    return dynamic_cast<const T*>(&object) != nullptr;
}

template <class T>
inline constexpr Kind KIND{&typeid(T), TypeName<T>(), &IsOfClass<T>};

} // namespace Engine::Detail
