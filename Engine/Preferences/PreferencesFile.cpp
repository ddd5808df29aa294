/*
 * Reads and writes preferences as lines of text. Reading keeps each line that parses, and sets the
 * file aside if one does not or if the stream breaks off. Writing fills a temporary file beside
 * the target, forces it to disk, and only then renames it over the target.
 */
#include "Engine/Preferences/PreferencesFile.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/ParseNumber.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// False for a line that is neither blank nor `Key=integer`.
bool ReadLine(std::string_view line, PreferenceValues& values)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    if (line.empty())
        return true;

    // The last equals sign divides the line, so a key may hold one itself: `a=b=3` gives the key
    // `a=b` and the value 3.
    const std::size_t equals = line.rfind('=');
    if (equals == 0 || equals == std::string_view::npos)
        return false;

    const std::optional<int> value = ParseNumber<int>(line.substr(equals + 1));
    if (!value)
        return false;

    // When a key is repeated, the later line wins.
    values[std::string(line.substr(0, equals))] = *value;
    return true;
}

void KeepDamaged(const fs::path& file)
{
    const fs::path copy = file.string() + ".damaged";
    std::error_code failure;
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing, failure);
    if (failure) // What cannot be read can still be moved out of the next save's way.
        fs::rename(file, copy, failure);

    Log::Error("{} is damaged, and only its readable lines are used; the original {} as {}", file.string(),
               failure ? "could not be kept" : "is kept", copy.filename().string());
}

std::error_code WriteThrough(const fs::path& file, std::string_view text)
{
    std::FILE* stream = std::fopen(file.c_str(), "w");
    if (!stream)
        return {errno, std::generic_category()};

    // The text must be on disk before Write renames the file, or a power cut could leave the new
    // name on incomplete contents. The chain stops at the first failure, and errno is read before
    // fclose can change it.
    const bool isOnDisk = std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0 &&
                          fsync(fileno(stream)) == 0;
    const std::error_code failure(isOnDisk ? 0 : errno, std::generic_category());
    std::fclose(stream);
    return failure;
}

} // namespace

PreferenceValues PreferencesFile::Read(const fs::path& file)
{
    std::error_code ignored;
    if (!fs::exists(file, ignored))
        return {};

    PreferenceValues values;
    bool isWhole = true;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);)
        isWhole &= ReadLine(line, values);

    // After the last line the stream is at its end; if it is not, it could not be opened or broke
    // off early.
    if (!isWhole || !stream.eof())
        KeepDamaged(file);
    return values;
}

std::error_code PreferencesFile::Write(const fs::path& file, const PreferenceValues& values)
{
    std::string text;
    for (const auto& [key, value] : values)
        text += fmt::format("{}={}\n", key, value);

    std::error_code ignored;
    // A failure here needs no handling, since opening the temporary file then fails and is
    // reported.
    fs::create_directories(file.parent_path(), ignored);

    const fs::path temporary = file.string() + ".new";
    std::error_code failure = WriteThrough(temporary, text);
    if (!failure)
        fs::rename(temporary, file, failure);
    if (failure)
        fs::remove(temporary, ignored);
    return failure;
}

} // namespace Engine
