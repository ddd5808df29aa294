#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Names.h"
#include "Engine/Data/Asset.h"
#include "Engine/Data/BoundEvent.h"
#include "Engine/Data/MemberAccess.h"
#include "Engine/Data/Node.h"
#include "Engine/Data/Registry.h"
#include "Engine/Data/Template.h"
#include "Engine/Data/TypeInfo.h"
#include "Engine/Data/Values.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Engine {

/// Sets one property of one object from up to four numbers. A bool is true above one half.
using PropertyWriter = std::function<void(Vec4)>;

/// For animation: a writer of a described float, int, bool, vector or colour field; empty when there is none such.
/// It is good for as long as the target lives.
PropertyWriter FindPropertyWriter(Object& target, std::string_view field);

/// Calls a described method that takes no argument. False when the target's type has none of that name.
bool CallByName(Object& target, std::string_view method);

/// The one description of a class, written in its `static void Describe(Type<T>&)`. It serves loading, animation,
/// button bindings and delayed calls.
///
/// A field may be a bool, int, std::int64_t, float, std::string, enum, Vec2, Vec2Int, Vec3, Vec4, Color, Curve,
/// LayerMask, BoundEvent, Ref, AssetRef, ObjectTemplate or Template; a record with a Describe of its own; a class with
/// a `static T FromData(const Node&)`; or a std::vector, std::optional or std::map (keyed by string) of these.
/// ReadValue reads any of these from a Node. A record with a public `Node WrittenAt` is told its place in the file,
/// for reporting a mistake that only shows later.
template <class T>
class Type {
public:
    explicit Type(Detail::TypeInfo& info) : _info(info) {}

    /// Takes over a base class's fields and methods. A class without a Describe of its own does so by itself.
    template <class Base>
    Type& Extends()
    {
        _info.AddBase(Detail::TypeOf<Base>(), &Detail::ToBase<T, Base>);
        return *this;
    }

    template <class Value, class Class>
    Type& Field(std::string_view name, Value Class::* member)
    {
        using Access = Detail::FieldAccess<T, Value Class::*, Value>;
        _info.AddField(name, member, &Access::Read, Detail::WriterOf<Access, Value>());
        return *this;
    }

    /// A field that is set through a function.
    template <class Value, class Class>
    Type& Property(std::string_view name, void (Class::*setter)(Value))
    {
        using Plain = std::remove_cvref_t<Value>;
        using Access = Detail::PropertyAccess<T, decltype(setter), Plain>;
        _info.AddField(name, setter, &Access::Read, Detail::WriterOf<Access, Plain>());
        return *this;
    }

    /// A method without arguments, or with one of a field's kind, which data passes as `with`.
    template <class Result, class Class, class... Argument>
    Type& Method(std::string_view name, Result (Class::*method)(Argument...))
    {
        using Access = Detail::MethodAccess<T, decltype(method), std::remove_cvref_t<Argument>...>;
        _info.AddMethod(name, method, &Access::Call, Access::READ_ARGUMENT);
        return *this;
    }

    template <class Result, class Class, class... Argument>
    Type& Method(std::string_view name, Result (Class::*method)(Argument...) const)
    {
        using Access = Detail::MethodAccess<T, decltype(method), std::remove_cvref_t<Argument>...>;
        _info.AddMethod(name, method, &Access::Call, Access::READ_ARGUMENT);
        return *this;
    }

private:
    Detail::TypeInfo& _info;
};

/// Makes a component or asset class known to data files by its own name, and its objects callable and animatable by
/// name. One stands in the class's source file:
///
///     static const Registration<Emoji> REGISTRATION;
template <class T>
class Registration {
public:
    Registration() { Detail::Register(Detail::ClassOf<T>()); }
};

} // namespace Engine
