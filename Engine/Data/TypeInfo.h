#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Names.h"
#include "Engine/Data/Node.h"
#include "Engine/Scene/Component.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What a Type<T> writes down, with the types erased, so that only a few small functions are compiled for each member.
namespace Engine::Detail {

/// A pointer to any member.
class MemberPointer {
public:
    template <class Member, class Class>
    MemberPointer(Member Class::* pointer)
    {
        static_assert(sizeof pointer <= sizeof _bytes);
        std::memcpy(_bytes, &pointer, sizeof pointer);
    }

    /// As the type it was made from.
    template <class Pointer>
    Pointer As() const
    {
        Pointer pointer;
        std::memcpy(&pointer, _bytes, sizeof pointer);
        return pointer;
    }

private:
    unsigned char _bytes[2 * sizeof(void*)]{};
};

struct FieldInfo {
    using Reader = void (*)(void* self, const MemberPointer&, const Node&);
    using Writer = void (*)(void* self, const MemberPointer&, Vec4);

    std::string Name;
    MemberPointer Pointer;
    Reader Read;
    Writer Write; ///< Null for a field that cannot be animated.
};

struct MethodInfo {
    using Caller = void (*)(void* self, const MemberPointer&, void* argument);
    using ArgumentReader = std::shared_ptr<void> (*)(const Node&);

    std::string Name;
    MemberPointer Pointer;
    Caller Call;
    ArgumentReader ReadArgument; ///< Null for a method that takes none.
};

/// The description of one class. There is one for each, made when it is first needed.
class TypeInfo {
public:
    using Upcast = void* (*)(void*);

    TypeInfo(std::string_view name, void (*describe)(TypeInfo&));
    ~TypeInfo();

    std::string_view Name() const { return _name; }

    /// Whether this class, or one whose description it takes over, has the name.
    bool IsCalled(std::string_view name) const;

    void AddBase(const TypeInfo& base, Upcast upcast);
    void AddField(std::string_view name, MemberPointer pointer, FieldInfo::Reader read, FieldInfo::Writer write);
    void AddMethod(std::string_view name, MemberPointer pointer, MethodInfo::Caller call,
                   MethodInfo::ArgumentReader readArgument);

private:
    friend struct Described;

    struct Base {
        const TypeInfo* Info;
        Upcast Reach;
    };

    std::string_view _name;
    std::vector<Base> _bases;
    std::vector<FieldInfo> _fields;
    std::vector<MethodInfo> _methods;
};

/// A field of one object, or none.
struct BoundField {
    const FieldInfo* Info = nullptr;
    void* Self = nullptr;

    explicit operator bool() const { return Info != nullptr; }
};

/// A method of one object, or none.
struct BoundMethod {
    const MethodInfo* Info = nullptr;
    void* Self = nullptr;

    explicit operator bool() const { return Info != nullptr; }
    bool TakesArgument() const { return Info->ReadArgument != nullptr; }
    void operator()(void* argument = nullptr) const { Info->Call(Self, Info->Pointer, argument); }
};

/// An object or record together with its description. A class's own members hide those of its bases.
struct Described {
    const TypeInfo* Info;
    void* Self;

    BoundField FindField(std::string_view name) const;
    BoundMethod FindMethod(std::string_view name) const;

    /// Like FindMethod, but a missing one is a fault of the node that names it.
    BoundMethod GetMethod(std::string_view name, const Node& where) const;

    /// Sets the fields that a map gives, but for a key that the caller deals with. Throws DataError.
    void ReadFields(const Node& map, std::string_view reservedKey = {}) const;

private:
    template <class Bound, class Member>
    Bound Find(std::vector<Member> TypeInfo::* members, std::string_view name) const;

    template <class Member>
    std::vector<std::string_view> Names(std::vector<Member> TypeInfo::* members) const;
};

/// What every component has: `enabled` and SetEnabled.
const TypeInfo& ComponentType();

template <class Derived, class Base>
void* ToBase(void* self)
{
    return static_cast<Base*>(static_cast<Derived*>(self));
}

/// The class that a Describe was written for, which is a base when the Describe is inherited.
template <class Class>
Class* DescribedClass(void (*)(Type<Class>&));

template <class T>
void DescribeInto(TypeInfo& info)
{
    if constexpr (requires { &T::Describe; }) {
        using Class = std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>;
        Type<T> type(info);
        if constexpr (std::is_same_v<Class, T>)
            T::Describe(type);
        else
            type.template Extends<Class>();
    }
    if constexpr (std::is_base_of_v<Component, T>)
        info.AddBase(ComponentType(), &ToBase<T, Component>);
}

template <class T>
const TypeInfo& TypeOf()
{
    static const TypeInfo info(TypeName<T>(), &DescribeInto<T>);
    return info;
}

} // namespace Engine::Detail
