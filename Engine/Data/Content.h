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

    /// The file of this resource with this extension (".png"), if there is one.
    std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension) const;

    /// The bytes in that file: 0 when there is none.
    std::uintmax_t FileSize(std::string_view path, std::string_view extension) const;

    /// The resource paths of all files with this extension in or below a folder ("" for all), sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    std::string ReadText(std::string_view path) const;
    Node Expand(const Node& node);
    Node Extended(const Node& path);

    std::filesystem::path _folder;
    std::map<std::string, std::string, std::less<>> _texts;
    std::map<std::string, Node, std::less<>> _parsed;
    std::set<std::string, std::less<>> _beingParsed;
    mutable std::set<std::string, std::less<>> _seenOnDisk;
};

} // namespace Engine
