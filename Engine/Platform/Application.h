#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class Content;

/// Logged once, for whoever waits for the game or times its start.
inline constexpr std::string_view FIRST_PICTURE_MESSAGE = "The first picture is up";

struct ApplicationOptions {
    std::string Title;
    std::string Identifier; ///< Names the folder of the preferences.
    std::string Icon;       ///< A picture's resource path.
    std::string FirstScene;
    std::shared_ptr<Content> Files; ///< By default those of FindContentFolder.
};

/// The folder `content` beside the running executable. Throws std::runtime_error when it is missing.
std::filesystem::path FindContentFolder();

/// Sets up the process's memory and its sound library as the game runs, before anything large is allocated and before
/// any other thread starts: RunApplication does it, and whatever measures the game as it runs.
void SetUpProcess();

/// Opens the window and the devices, and runs a world until the window is closed or a signal asks it to end.
/// Gives the process's exit status: 0, or 1 after logging one line about what is missing.
int RunApplication(const ApplicationOptions& options);

} // namespace Engine
