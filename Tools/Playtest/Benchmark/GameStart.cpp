#include "Tools/Playtest/Benchmark/GameStart.h"

#include "Engine/Platform/Application.h"

#include <fmt/core.h>
#include <unistd.h>

#include <csignal>
#include <memory>

namespace Playtest {

namespace fs = std::filesystem;

/// Without its line break. Empty at the end of the stream.
static std::string ReadLine(std::FILE* stream)
{
    std::string line;
    for (int letter = 0; (letter = std::fgetc(stream)) != EOF && (letter != '\n' || line.empty());)
        line += static_cast<char>(letter);
    return line;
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
    std::string line;
    timings.Measure([&] {
        output.reset(popen(command.c_str(), "r"));
        if (!output)
            return;
        game = std::stoi(ReadLine(output.get()));
        do
            line = ReadLine(output.get());
        while (!line.empty() && line != Engine::FIRST_PICTURE_MESSAGE);
    });

    if (game > 0)
        kill(game, SIGKILL);
    output.reset();
    fs::remove_all(profile);
    if (line.empty())
        throw std::runtime_error("fruit-stall ended without a picture");
}

} // namespace Playtest
