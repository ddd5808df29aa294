#include "Tools/Playtest/Benchmark/GameStart.h"

#include "Engine/Platform/Application.h"

#include <fmt/core.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <optional>

namespace Playtest {

namespace fs = std::filesystem;

/// Without its line break. Nothing at the end of the stream.
static std::optional<std::string> ReadLine(std::FILE* stream)
{
    std::string line;
    for (int letter = std::fgetc(stream); letter != '\n'; letter = std::fgetc(stream)) {
        if (letter == EOF)
            return std::nullopt;
        line += static_cast<char>(letter);
    }
    return line;
}

/// Reads the game's log up to its first picture. Gives what went wrong, if anything did.
static std::optional<std::string> AwaitFirstPicture(std::FILE* log)
{
    while (const std::optional<std::string> line = ReadLine(log)) {
        if (line == Engine::FIRST_PICTURE_MESSAGE)
            return std::nullopt;
        if (line->starts_with("error"))
            return "logged " + *line;
    }
    return "ended without a picture";
}

void MeasureGameStart(Timings& timings)
{
    const fs::path profile = fs::temp_directory_path() / fmt::format("fruit-stall-bench-{}", getpid());

    // The shell tells its process id, and then becomes the game.
    const std::string command =
        fmt::format("echo $$; XDG_DATA_HOME='{}' SDL_VIDEODRIVER=offscreen exec '{}' 2>&1", profile.string(),
                    (Engine::FindContentFolder().parent_path() / "fruit-stall").string());

    std::unique_ptr<std::FILE, decltype(&pclose)> output(nullptr, pclose);
    pid_t game = 0;
    std::optional<std::string> failure = "could not be started";
    timings.Measure([&] {
        output.reset(popen(command.c_str(), "r"));
        if (!output)
            return;
        game = std::stoi(ReadLine(output.get()).value_or("0"));
        failure = AwaitFirstPicture(output.get());
    });

    if (game > 0)
        kill(game, SIGKILL);
    output.reset();
    fs::remove_all(profile);
    if (failure)
        throw std::runtime_error("fruit-stall " + *failure);
}

} // namespace Playtest
