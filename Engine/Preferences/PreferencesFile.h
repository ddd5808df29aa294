#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace Engine {

using PreferenceValues = std::map<std::string, int, std::less<>>;

/// The preferences on disk.
namespace PreferencesFile {

/// Nothing for a missing file. Of a damaged one it gives the readable lines, logs an error, and keeps a copy beside it
/// as "<file>.damaged".
PreferenceValues Read(const std::filesystem::path& file);

/// Whatever fails, and whenever the process dies, the file holds either all the old values or all the new ones.
std::error_code Write(const std::filesystem::path& file, const PreferenceValues& values);

} // namespace PreferencesFile
} // namespace Engine
