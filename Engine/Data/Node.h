#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

namespace Detail {
struct NodeData;
}

/// A mistake in a data file. The message reads "Levels/Common.yaml:12: expected ...".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One immutable value of a parsed data file, which remembers where it was written. Cheap to copy.
/// Every accessor throws DataError when the value is of another kind.
class Node {
public:
    struct Entry;

    /// Nothing, written nowhere.
    Node();
    explicit Node(Detail::NodeData data);

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    const std::string& Text() const;
    bool Boolean() const;
    int Integer() const;
    std::int64_t LongInteger() const;
    float Real() const;

    std::span<const Node> Items() const;

    /// In the order in which they were written.
    std::span<const Entry> Entries() const;

    /// A map's value, or null when the key is missing.
    const Node* Find(std::string_view key) const;

    /// Throws DataError with this value's file and line in front of the message.
    [[noreturn]] void Fail(std::string_view message) const;

    /// Fails with "expected <what>, found <this value>".
    [[noreturn]] void FailExpecting(std::string_view what) const;

    /// Fails with "expected <what>" unless the condition holds.
    void Expect(bool holds, std::string_view what) const;

    /// For the loaders. Its address is the same for all copies of a node.
    const Detail::NodeData& Data() const { return *_data; }

private:
    std::shared_ptr<const Detail::NodeData> _data;
};

struct Node::Entry {
    std::string Key;
    Node Value;
};

} // namespace Engine
