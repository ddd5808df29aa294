/*
 * Makes a uniquely named folder under the system's temporary one and reads and writes files by
 * their path within it.
 */
#include "Tests/Support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace Tests {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = fs::temp_directory_path() / "fruit-stall-XXXXXX";
    // mkdtemp replaces the Xs in the string itself, which then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // Taking the error code keeps remove_all from throwing out of a destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TemporaryFolder::Write(std::string_view name, std::string_view text) const
{
    fs::create_directories((_path / name).parent_path());
    std::ofstream(_path / name) << text;
}

std::string TemporaryFolder::Read(std::string_view name) const
{
    std::ifstream file(_path / name);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace Tests
