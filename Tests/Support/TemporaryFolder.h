#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tests {

/// An empty folder that is removed, with all in it, when the test ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

    /// Makes the folders on the way.
    void Write(std::string_view name, std::string_view text) const;

    /// Empty for a missing file.
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path _path;
};

} // namespace Tests
