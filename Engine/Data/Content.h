#pragma once

#include "Engine/Data/Node.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Engine {

/// The content folder. A resource path names a file in it without the extension: "Settings/Settings Facade".
/// Each data file is parsed once and kept. Holds nothing of any world, so it may serve one world after another.
class Content {
public:
    explicit Content(std::filesystem::path folder);

    /// The current world's.
    static Content& Current();

    /// Adds a data file from memory, or stands in for the one on disk.
    void AddText(std::string path, std::string yaml);

    bool HasData(std::string_view path) const;

    /// The parsed file, with everything it extends and nests merged in. Throws DataError.
    Node Data(std::string_view path);

    bool IsParsed(std::string_view path) const { return _parsed.contains(path); }
    bool HasText(std::string_view path) const { return _texts.contains(path); }

    /// Parses the file of a resource path without merging anything into it: nothing when it cannot be read, and
    /// DataError when it is not sound. Touches no content, so that any thread may call it.
    static std::optional<Node> ParseFile(std::string_view path, const std::optional<std::filesystem::path>& file);

    /// The file of a path parsed elsewhere, for Data to merge instead of parsing it again. Nothing is kept for a file
    /// that has been parsed already.
    void Offer(std::string path, std::optional<Node> written);

    /// The file of this resource with this extension (".png"), if there is one.
    std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension) const;

    /// The bytes in that file: 0 when there is none.
    std::uintmax_t FileSize(std::string_view path, std::string_view extension) const;

    /// The resource paths of all files with this extension in or below a folder ("" for all), sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    /// The text of a data file, as written. Throws DataError when there is none.
    std::string ReadText(std::string_view path) const;

private:
    static Node Parse(std::string_view path, const std::string& text);
    Node Expand(const Node& node);
    Node Extended(const Node& path);

    std::filesystem::path _folder;
    std::map<std::string, std::string, std::less<>> _texts;
    std::map<std::string, Node, std::less<>> _offered; ///< Parsed elsewhere, and not merged yet.
    std::map<std::string, Node, std::less<>> _parsed;
    std::set<std::string, std::less<>> _beingParsed;
    mutable std::set<std::string, std::less<>> _seenOnDisk;
};

/// The whole of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

} // namespace Engine
