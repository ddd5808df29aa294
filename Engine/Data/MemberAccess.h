/*
 * Connects a TypeInfo's untyped function pointers to the real members of a class T. Each function
 * casts `self` back to T and takes the typed member pointer out of its MemberPointer. A member is
 * then set from a parsed node or from the numbers of a Vec4, either directly or through its
 * setter, and a method is called with an argument that was read from a node beforehand.
 */
#pragma once

#include "Engine/Data/TypeInfo.h"
#include "Engine/Data/Values.h"

#include <cmath>
#include <type_traits>
#include <utility>

// The typed ends of a TypeInfo's function pointers. `self` is always a T, the class that is being described.
namespace Engine::Detail {

template <class Value>
concept Animatable = std::is_same_v<Value, bool> || std::is_same_v<Value, int> || std::is_same_v<Value, float> ||
                     std::is_same_v<Value, Vec2> || std::is_same_v<Value, Vec2Int> || std::is_same_v<Value, Vec3> ||
                     std::is_same_v<Value, Vec4> || std::is_same_v<Value, Color>;

template <Animatable Value>
Value FromNumbers(Vec4 numbers)
{
    // Components that the type has no use for are ignored. For a bool 0.5 is still false; for an
    // int halves round away from zero, so 2.5 gives 3.
    if constexpr (std::is_same_v<Value, bool>)
        return numbers.x > 0.5f;
    else if constexpr (std::is_same_v<Value, int>)
        return static_cast<int>(std::lround(numbers.x));
    else if constexpr (std::is_same_v<Value, float>)
        return numbers.x;
    else if constexpr (std::is_same_v<Value, Vec2Int>)
        return {std::lround(numbers.x), std::lround(numbers.y)};
    else if constexpr (std::is_same_v<Value, Color>)
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    else
        return Value(numbers);
}

template <class Access, class Value>
consteval FieldInfo::Writer WriterOf()
{
    // The branch not taken is never instantiated, so a type that FromNumbers cannot make gets a
    // null writer instead of a compile error.
    if constexpr (Animatable<Value>)
        return &Access::Write;
    else
        return nullptr;
}

template <class T, class Pointer, class Value>
struct FieldAccess {
    static void Read(void* self, const MemberPointer& member, const Node& node)
    {
        ReadInto(node, static_cast<T*>(self)->*member.As<Pointer>());
    }

    static void Write(void* self, const MemberPointer& member, Vec4 numbers)
    {
        static_cast<T*>(self)->*member.As<Pointer>() = FromNumbers<Value>(numbers);
    }
};

template <class T, class Pointer, class Value>
struct PropertyAccess {
    static void Read(void* self, const MemberPointer& setter, const Node& node)
    {
        (static_cast<T*>(self)->*setter.As<Pointer>())(ReadValue<Value>(node));
    }

    static void Write(void* self, const MemberPointer& setter, Vec4 numbers)
    {
        (static_cast<T*>(self)->*setter.As<Pointer>())(FromNumbers<Value>(numbers));
    }
};

template <class Value>
std::shared_ptr<void> ReadArgument(const Node& node)
{
    // The shared_ptr<void> still destroys a Value, since make_shared fixed the deleter.
    return std::make_shared<Value>(ReadValue<Value>(node));
}

template <class T, class Pointer, class... Argument>
struct MethodAccess {
    static_assert(sizeof...(Argument) <= 1, "A described method takes at most one argument");

    static constexpr MethodInfo::ArgumentReader READ_ARGUMENT{&ReadArgument<Argument>...};

    static void Call(void* self, const MemberPointer& method, [[maybe_unused]] void* argument)
    {
        // `argument` must point to exactly the type that READ_ARGUMENT makes. Without an argument
        // the pack is empty and the pointer is not touched.
        static_cast<void>((static_cast<T*>(self)->*method.As<Pointer>())(*static_cast<Argument*>(argument)...));
    }
};

} // namespace Engine::Detail
