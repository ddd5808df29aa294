#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Names.h"
#include "Engine/Data/Asset.h"
#include "Engine/Data/BoundEvent.h"
#include "Engine/Data/Kind.h"
#include "Engine/Data/Node.h"
#include "Engine/Data/Template.h"
#include "Engine/Data/TypeInfo.h"
#include "Engine/Scene/Layers.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

// How each kind of field is read from data. Every function here throws DataError. Records need Type.h.
namespace Engine {

namespace Detail {

int ReadEnumerator(const Node& node, std::span<const std::string_view> namesByValue);
int ReadLayer(const Node& node);

/// Null for `~`.
Object* ReadReference(const Node& node, const Kind& kind);
AssetRef<Asset> ReadAsset(const Node& node, const Kind& kind);
std::string_view ReadTemplatePath(const Node& node);

/// Whether this is a `~` that takes away an inherited entry.
bool IsRemoval(const Node& node);

} // namespace Detail

/// Reads any kind of value that a field may be, as in a FromData: `ReadValue<std::vector<Vec3>>(node)`.
template <class T>
T ReadValue(const Node& node)
{
    if constexpr (requires { T::FromData(node); }) {
        return T::FromData(node);
    } else {
        T value{};
        ReadInto(node, value);
        return value;
    }
}

/// Like ReadValue, but a record keeps the fields that the node does not give.
template <class T>
void ReadInto(const Node& node, T& value)
{
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(Detail::ReadEnumerator(node, Detail::ENUM_NAMES<T>));
    } else if constexpr (requires { T::FromData(node); }) {
        value = T::FromData(node);
    } else {
        static_assert(requires { &T::Describe; }, "This type needs a public Describe or FromData to be read from data");
        Detail::Described{&Detail::TypeOf<T>(), &value}.ReadFields(node);
        if constexpr (requires { value.WrittenAt = node; })
            value.WrittenAt = node;
    }
}

void ReadInto(const Node& node, bool& value);
void ReadInto(const Node& node, int& value);
void ReadInto(const Node& node, std::int64_t& value);
void ReadInto(const Node& node, float& value);
void ReadInto(const Node& node, std::string& value);
void ReadInto(const Node& node, std::string_view& value); ///< For setters and methods: it points into the node.
void ReadInto(const Node& node, Vec2& value);
void ReadInto(const Node& node, Vec2Int& value);
void ReadInto(const Node& node, Vec3& value);
void ReadInto(const Node& node, Vec4& value);
void ReadInto(const Node& node, Color& value);
void ReadInto(const Node& node, Curve& value);
void ReadInto(const Node& node, LayerMask& value);
void ReadInto(const Node& node, BoundEvent& value);
void ReadInto(const Node& node, ObjectTemplate& value);

template <class T>
void ReadInto(const Node& node, Template<T>& value)
{
    value = node.IsNull() ? Template<T>() : Template<T>(Detail::ReadTemplatePath(node));
}

template <class T>
void ReadInto(const Node& node, Ref<T>& value)
{
    value = dynamic_cast<T*>(Detail::ReadReference(node, Detail::KIND<T>));
}

template <class T>
void ReadInto(const Node& node, AssetRef<T>& value)
{
    value = std::static_pointer_cast<T>(Detail::ReadAsset(node, Detail::KIND<T>));
}

template <class T>
void ReadInto(const Node& node, std::optional<T>& value)
{
    value.reset();
    if (!node.IsNull())
        value.emplace(ReadValue<T>(node));
}

template <class T>
void ReadInto(const Node& node, std::vector<T>& values)
{
    values.clear();
    if (node.IsNull())
        return;
    for (const Node& item : node.Items())
        values.push_back(ReadValue<T>(item));
}

template <class T, class Less>
void ReadInto(const Node& node, std::map<std::string, T, Less>& values)
{
    values.clear();
    if (node.IsNull())
        return;
    for (const Node::Entry& entry : node.Entries()) {
        if (!Detail::IsRemoval(entry.Value))
            values.emplace(entry.Key, ReadValue<T>(entry.Value));
    }
}

} // namespace Engine
