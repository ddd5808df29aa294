/*
 * Times one start of fruit-stall by running it as a child process and reading its log up to the
 * first-picture line. The profile folder bears this process's id and is deleted after each start,
 * so that the next one begins without saved data.
 */
#include "Tools/Playtest/Benchmark/GameStart.h"

#include "Tools/Playtest/Benchmark/ChildProcess.h"

#include "Engine/Platform/Application.h"

#include <fmt/core.h>
#include <unistd.h>

#include <optional>

namespace Playtest {

namespace fs = std::filesystem;

/// Reads the game's log up to its first picture. Gives what went wrong, if anything did.
static std::optional<std::string> AwaitFirstPicture(ChildProcess& game)
{
    while (const std::optional<std::string> line = game.ReadLine()) {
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
    const std::string command =
        fmt::format("env XDG_DATA_HOME='{}' SDL_VIDEODRIVER=offscreen '{}' 2>&1", profile.string(),
                    (Engine::FindContentFolder().parent_path() / "fruit-stall").string());

    // Held outside the measured work, so that killing the game and waiting for its end are not
    // timed.
    std::optional<ChildProcess> game;
    std::optional<std::string> failure;
    timings.Measure([&] {
        game.emplace(command);
        failure = AwaitFirstPicture(*game);
    });

    // The game goes before its folder, which it could still write to, and both go before the
    // throw.
    game.reset();
    fs::remove_all(profile);
    if (failure)
        throw std::runtime_error("fruit-stall " + *failure);
}

} // namespace Playtest
