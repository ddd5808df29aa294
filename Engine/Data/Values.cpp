/*
 * Converts nodes into the values that fields hold. There is one ReadInto for each kind of value,
 * and a node that does not fit is reported at its own place in the file. References, assets,
 * layers and templates are looked up through the loader, the library and the content. Event
 * bindings are resolved while reading, so a wrong method name shows at load and not at the first
 * call.
 */
#include "Engine/Data/Values.h"

#include "Engine/Data/AssetLibrary.h"
#include "Engine/Data/Content.h"
#include "Engine/Data/NodeData.h"
#include "Engine/Data/ObjectLoader.h"
#include "Engine/Data/Registry.h"
#include "Engine/Scene/World.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Engine {

namespace {

template <class Vector>
Vector ReadVector(const Node& node)
{
    using Number = typename Vector::value_type;
    // A single number fills every axis: `2` read as a Vec3 gives (2, 2, 2).
    if (node.Data().Number)
        return Vector(ReadValue<Number>(node));
    if (!node.IsList() || std::ssize(node.Items()) != Vector::length())
        node.FailExpecting(fmt::format("a number or a list of {}", Vector::length()));

    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis)
        vector[axis] = ReadValue<Number>(node.Items()[axis]);
    return vector;
}

std::optional<Color> ParseHexColor(std::string_view text)
{
    // The lengths are the sign with six digits, or with eight when alpha is given.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    // Parsing has to reach the end of the text: "#12x456" stops at the x and is refused. Eight
    // digits just fill the 32 bits, so nothing can overflow.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
        return std::nullopt;
    // Without alpha the colour is opaque: "#ff8000" becomes 0xff8000ff, which gives 1, 128/255, 0
    // and 1.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// Subscribes one `path:Type.Method`.
void Bind(BoundEvent& event, const Node& call, const Node* argument)
{
    const std::string_view text = call.Text();
    const std::size_t dot = text.rfind('.');
    // The last dot is the split, so the path may contain dots. In `A:Lamp.Off` the colon is at 1
    // and the dot at 6, giving the target `A:Lamp` and the method `Off`. A missing colon is npos,
    // which is greater than any dot, so the one comparison refuses that too.
    if (dot == std::string_view::npos || text.find(':') > dot)
        call.FailExpecting("path:Type.Method");

    Object& target = Detail::ObjectLoader::Resolve(call, text.substr(0, dot), Detail::KIND<Object>);
    const Detail::BoundMethod method = Detail::DescribedOf(target).GetMethod(text.substr(dot + 1), call);
    // An argument must be given exactly when the method takes one.
    if (method.TakesArgument() != (argument != nullptr))
        call.Fail(fmt::format("expected {} argument ('with') for {}", argument ? "no" : "an", method.Info->Name));

    // The node is kept because a text argument may point into it.
    const std::shared_ptr<void> value = argument ? method.Info->ReadArgument(*argument) : nullptr;
    // The argument is read once, and every call of the event gets that same object.
    event.Subscribe(&target, [method, value, source = argument ? *argument : call] { method(value.get()); });
}

} // namespace

int Detail::ReadEnumerator(const Node& node, std::span<const std::string_view> namesByValue)
{
    const std::string& text = node.Data().Text;
    // The position in the list is the enumerator's value, so the names must stand in order from 0:
    // the third name gives 2.
    const auto found = std::ranges::find(namesByValue, text);
    // Lists, maps and nulls from the parser have no text, so the first test refuses them whatever
    // the names are.
    if (text.empty() || found == namesByValue.end())
        node.FailExpecting("one of " + Join(namesByValue));
    return static_cast<int>(found - namesByValue.begin());
}

int Detail::ReadLayer(const Node& node)
{
    const int layer = Layers::ByName(node.Text());
    if (layer < 0)
        node.FailExpecting("a layer that Settings/Layers names");
    return layer;
}

Object* Detail::ReadReference(const Node& node, const Kind& kind)
{
    return node.IsNull() ? nullptr : &ObjectLoader::Resolve(node, node.Text(), kind);
}

AssetRef<Asset> Detail::ReadAsset(const Node& node, const Kind& kind)
{
    return node.IsNull() ? nullptr : World::Get<AssetLibrary>().Read(node, kind);
}

std::string_view Detail::ReadTemplatePath(const Node& node)
{
    if (!node.IsScalar() || !Content::Current().HasData(node.Text()))
        node.FailExpecting("the path of a template");
    return node.Text();
}

bool Detail::IsRemoval(const Node& node)
{
    // A null alone does not count as a removal; the node must be marked as replacing as well.
    return node.IsNull() && node.Data().Replaces;
}

void ReadInto(const Node& node, bool& value)
{
    value = node.Boolean();
}

void ReadInto(const Node& node, int& value)
{
    value = node.Integer();
}

void ReadInto(const Node& node, std::int64_t& value)
{
    value = node.LongInteger();
}

void ReadInto(const Node& node, float& value)
{
    value = node.Real();
}

void ReadInto(const Node& node, std::string& value)
{
    // Going through the string_view overload makes a null an empty string here too.
    value = ReadValue<std::string_view>(node);
}

void ReadInto(const Node& node, std::string_view& value)
{
    // The view may point into the node's text, so the node must outlive it.
    value = node.IsNull() ? std::string_view("") : node.Text();
}

void ReadInto(const Node& node, Vec2& value)
{
    value = ReadVector<Vec2>(node);
}

void ReadInto(const Node& node, Vec2Int& value)
{
    value = ReadVector<Vec2Int>(node);
}

void ReadInto(const Node& node, Vec3& value)
{
    value = ReadVector<Vec3>(node);
}

void ReadInto(const Node& node, Vec4& value)
{
    value = ReadVector<Vec4>(node);
}

void ReadInto(const Node& node, Color& value)
{
    // Unlike a Vec4, a colour cannot be one number for all channels. A list of another length has
    // no text to parse as hex and so ends in the error below.
    if (node.IsList() && node.Items().size() == 4) {
        const Vec4 channels = ReadVector<Vec4>(node);
        value = {channels.r, channels.g, channels.b, channels.a};
    } else if (const std::optional<Color> color = ParseHexColor(node.Data().Text)) {
        value = *color;
    } else {
        node.FailExpecting(R"(a colour: "#rrggbb", "#rrggbbaa" or [r, g, b, a])");
    }
}

void ReadInto(const Node& node, Curve& value)
{
    // A scalar names an easing, and anything else has to be a list of keys.
    if (node.IsScalar()) {
        value = Curve(ReadValue<Ease>(node));
        return;
    }

    std::vector<Curve::Key> keys;
    for (const Node& item : node.Items()) {
        if (!item.IsList() || item.Items().size() != 2)
            item.FailExpecting("[time, value]");
        const Curve::Key key{item.Items()[0].Real(), item.Items()[1].Real()};
        // Equal times pass, so [1, 0] followed by [1, 5] is accepted, while a time below the one
        // before is refused.
        if (!keys.empty() && key.Time < keys.back().Time)
            item.Fail("expected the keys in time order");
        keys.push_back(key);
    }
    if (keys.empty())
        node.FailExpecting("at least one key");
    value = Curve(std::move(keys));
}

void ReadInto(const Node& node, LayerMask& value)
{
    // The mask starts empty, so an empty list selects no layer. Layers 0 and 3 give the bits 1 | 8
    // = 9, and naming one twice changes nothing.
    value = {};
    for (const Node& name : node.Items())
        value.Bits |= 1U << Detail::ReadLayer(name);
}

void ReadInto(const Node& node, BoundEvent& value)
{
    // A null adds no subscription and leaves the event as it was.
    if (node.IsNull())
        return;
    for (const Node& item : node.Items()) {
        if (!item.IsMap()) {
            Bind(value, item, nullptr);
            continue;
        }
        const Node* call = item.Find("call");
        const Node* argument = item.Find("with");
        // Counting the entries catches stray keys: with `call` and a misspelt `with` there are two
        // entries where one is expected.
        if (!call || item.Entries().size() != (argument ? 2 : 1))
            item.Fail("expected {call: path:Type.Method, with: argument}");
        Bind(value, *call, argument);
    }
}

void ReadInto(const Node& node, ObjectTemplate& value)
{
    // A null gives the empty template, which tests as false.
    value = node.IsNull() ? ObjectTemplate() : ObjectTemplate(Detail::ReadTemplatePath(node));
}

} // namespace Engine
