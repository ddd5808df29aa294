/*
 * Gives typed access to a parsed value and words the error when it is of another kind. Copies of a
 * node share one NodeData, whose numbers were parsed earlier, so the accessors only check and
 * convert. A mismatch goes to FailExpecting, which describes what was found, and on to Fail, which
 * adds the place and throws.
 */
#include "Engine/Data/Node.h"

#include "Engine/Data/NodeData.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <utility>

namespace Engine {

using Shape = Detail::NodeData::Shape;

// Even an empty node owns data, of shape Null, so the accessors use _data without a check.
Node::Node() : Node(Detail::NodeData{}) {}

Node::Node(Detail::NodeData data) : _data(std::make_shared<Detail::NodeData>(std::move(data))) {}

bool Node::IsNull() const
{
    return _data->Is == Shape::Null;
}

bool Node::IsScalar() const
{
    return _data->Is == Shape::Scalar;
}

bool Node::IsList() const
{
    return _data->Is == Shape::List;
}

bool Node::IsMap() const
{
    return _data->Is == Shape::Map;
}

const std::string& Node::Text() const
{
    if (!IsScalar())
        FailExpecting("a text");
    return _data->Text;
}

bool Node::Boolean() const
{
    const std::string_view text = _data->Text;
    if (text != "true" && text != "false")
        FailExpecting("true or false");
    return text == "true";
}

int Node::Integer() const
{
    // LongInteger has thrown already if there is no integer, which makes the dereference below
    // valid. 3000000000 fails here instead of wrapping.
    if (!std::in_range<int>(LongInteger()))
        FailExpecting("a whole number that fits in 32 bits");
    return static_cast<int>(*_data->Integer);
}

std::int64_t Node::LongInteger() const
{
    if (!_data->Integer)
        FailExpecting("a whole number");
    return *_data->Integer;
}

float Node::Real() const
{
    // The number is kept as a double, so 1e39 must be refused before the cast to float.
    if (!_data->Number || std::abs(*_data->Number) > std::numeric_limits<float>::max())
        FailExpecting("a number");
    return static_cast<float>(*_data->Number);
}

std::span<const Node> Node::Items() const
{
    if (!IsList())
        FailExpecting("a list");
    return _data->Items;
}

std::span<const Node::Entry> Node::Entries() const
{
    if (!IsMap())
        FailExpecting("a map");
    return _data->Entries;
}

const Node* Node::Find(std::string_view key) const
{
    // A key whose value is null is still found; only a missing key gives a null pointer.
    for (const Entry& entry : Entries()) {
        if (entry.Key == key)
            return &entry.Value;
    }
    return nullptr;
}

void Node::Fail(std::string_view message) const
{
    // A node that came from no file has no place to report.
    if (!_data->File)
        throw DataError(std::string(message));
    throw DataError(fmt::format("{}{}:{}: {}", *_data->File, Detail::DATA_EXTENSION, _data->Line, message));
}

void Node::FailExpecting(std::string_view what) const
{
    if (IsScalar())
        Fail(fmt::format("expected {}, found '{}'", what, _data->Text));
    if (IsList())
        Fail(fmt::format("expected {}, found a list of {}", what, _data->Items.size()));
    Fail(fmt::format("expected {}, found {}", what, IsMap() ? "a map" : "nothing"));
}

void Node::Expect(bool holds, std::string_view what) const
{
    if (!holds)
        Fail(fmt::format("expected {}", what));
}

std::string_view Detail::LastPart(std::string_view path)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

std::string Detail::Join(std::span<const std::string_view> names)
{
    std::string joined;
    for (const std::string_view name : names) {
        // Testing `joined` rather than the position keeps stray commas out: "a", "", "b" gives "a,
        // b".
        if (!name.empty())
            joined.append(joined.empty() ? "" : ", ").append(name);
    }
    return joined;
}

} // namespace Engine
