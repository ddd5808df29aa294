#pragma once

#include "Engine/Data/Node.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine::Detail {

inline constexpr std::string_view DATA_EXTENSION = ".yaml";

/// A data file's resource path. All nodes of one file share one, so files are compared by address.
using SourceFile = std::shared_ptr<const std::string>;

/// What a Node holds. Numbers are parsed along with the file, since a template is instantiated many times.
struct NodeData {
    enum class Shape { Null, Scalar, List, Map };

    Shape Is = Shape::Null;
    SourceFile File;
    int Line = 0; ///< From 1. A map's value has the line of its key.

    std::string Text;
    std::optional<double> Number;
    std::optional<std::int64_t> Integer;
    std::vector<Node> Items;
    std::vector<Node::Entry> Entries;

    /// The files whose top this map is: its own if it stands at the top, and all that it extends.
    std::vector<SourceFile> TopOf;

    /// Set on a map with its own `extends`, which starts afresh, and on a `~` that took something inherited away.
    bool Replaces = false;

    bool IsTopOf(const SourceFile& file) const { return std::ranges::find(TopOf, file) != TopOf.end(); }
};

/// Parses one file as it is written. An empty file is an empty map. Throws DataError.
Node ParseYaml(std::string_view path, const std::string& text);

/// The last part of a resource path.
std::string_view LastPart(std::string_view path);

/// For messages: the names that are not empty, with commas between them.
std::string Join(std::span<const std::string_view> names);

/// Runs a class's own code on behalf of a node, and reports what it throws as a fault at that node.
template <class Action>
void Blame(const Node& node, Action action)
{
    try {
        action();
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& exception) {
        node.Fail(exception.what());
    }
}

} // namespace Engine::Detail
