/*
 * Stores what a class's Describe declares and finds those members again by name. A TypeInfo is
 * filled while it is constructed. A Described then pairs it with an object's address and searches
 * the class's own members before its bases, converting the address at each step up.
 */
#include "Engine/Data/TypeInfo.h"

#include "Engine/Data/NodeData.h"
#include "Engine/Data/Type.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine::Detail {

TypeInfo::TypeInfo(std::string_view name, void (*describe)(TypeInfo&)) : _name(name)
{
    // The lists are already constructed when the body runs, so the function may add to them here.
    describe(*this);
}

TypeInfo::~TypeInfo() = default;

bool TypeInfo::IsCalled(std::string_view name) const
{
    return name == _name || std::ranges::any_of(_bases, [&](const Base& base) { return base.Info->IsCalled(name); });
}

void TypeInfo::AddBase(const TypeInfo& base, Upcast upcast)
{
    _bases.push_back({&base, upcast});
}

void TypeInfo::AddField(std::string_view name, MemberPointer pointer, FieldInfo::Reader read, FieldInfo::Writer write)
{
    _fields.push_back({std::string(name), pointer, read, write});
}

void TypeInfo::AddMethod(std::string_view name, MemberPointer pointer, MethodInfo::Caller call,
                         MethodInfo::ArgumentReader readArgument)
{
    _methods.push_back({std::string(name), pointer, call, readArgument});
}

template <class Bound, class Member>
Bound Described::Find(std::vector<Member> TypeInfo::* members, std::string_view name) const
{
    // The result points into the description's own list, so members must not be added once lookups
    // have begun.
    for (const Member& member : Info->*members) {
        if (member.Name == name)
            return {&member, Self};
    }
    for (const TypeInfo::Base& base : Info->_bases) {
        // A base may lie at an offset inside the object, and its members' functions expect the
        // base's own address, so Reach converts it first. The search goes depth first, in the
        // order in which the bases were added.
        if (const Bound found = Described{base.Info, base.Reach(Self)}.Find<Bound>(members, name))
            return found;
    }
    return {};
}

template <class Member>
std::vector<std::string_view> Described::Names(std::vector<Member> TypeInfo::* members) const
{
    std::vector<std::string_view> names;
    for (const Member& member : Info->*members)
        names.push_back(member.Name);
    for (const TypeInfo::Base& base : Info->_bases) {
        for (const std::string_view name : Described{base.Info, base.Reach(Self)}.Names(members)) {
            // A name can be met twice. A component that extends another has ComponentType as a
            // base both directly and through the other, so `enabled` would be listed twice.
            if (std::ranges::find(names, name) == names.end())
                names.push_back(name);
        }
    }
    return names;
}

BoundField Described::FindField(std::string_view name) const
{
    return Find<BoundField>(&TypeInfo::_fields, name);
}

BoundMethod Described::FindMethod(std::string_view name) const
{
    return Find<BoundMethod>(&TypeInfo::_methods, name);
}

BoundMethod Described::GetMethod(std::string_view name, const Node& where) const
{
    if (const BoundMethod method = FindMethod(name))
        return method;
    where.Fail(
        fmt::format("expected a method of {} ({}), found '{}'", Info->Name(), Join(Names(&TypeInfo::_methods)), name));
}

void Described::ReadFields(const Node& map, std::string_view reservedKey) const
{
    // Fields are set in the order of the map's entries, so a fault midway leaves the earlier ones
    // set.
    for (const auto& [key, value] : map.Entries()) {
        // An empty reserved key means that there is none. Without the first test, an empty key in
        // the map would be skipped instead of refused.
        if (!reservedKey.empty() && key == reservedKey)
            continue;
        const BoundField field = FindField(key);
        if (!field)
            value.Fail(fmt::format("expected a field of {} ({}), found '{}'", Info->Name(),
                                   Join(Names(&TypeInfo::_fields)), key));
        Blame(value, [&] { field.Info->Read(field.Self, field.Info->Pointer, value); });
    }
}

const TypeInfo& ComponentType()
{
    // DescribeInto adds this description as a base of each component class. The field goes through
    // SetEnabled as the method does, so loading and calling have the same effect.
    static const TypeInfo type("Component", [](TypeInfo& info) {
        Type<Component>(info).Property("enabled", &Component::SetEnabled).Method("SetEnabled", &Component::SetEnabled);
    });
    return type;
}

} // namespace Engine::Detail
