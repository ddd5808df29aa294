/*
 * Turns the words of the command line into one call and an exit status. A table pairs every
 * command's name with its help text and its function: the help is printed from it and RunCommand
 * searches it, so a new entry serves both. Exceptions thrown by a command, or by the reading of
 * its arguments, end here as a message on stderr and a status.
 */
#include "Tools/Playtest/Commands/CommandLine.h"

#include "Tools/Playtest/Commands/Commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Playtest {

namespace {

// Kept apart from EXIT_FAILURE, so that a script can tell a mistyped call from a run that found
// something wrong.
constexpr int EXIT_USAGE = 2;

struct Command {
    std::string_view Name;
    std::string_view Synopsis;
    std::string_view Summary;
    bool (*Run)(Arguments, std::FILE*);
};

// A summary that wraps indents its own later lines by six spaces, to match what PrintHelp puts
// before the first.
constexpr std::array COMMANDS{
    Command{"levels", "[--level N] --seeds A..B --player careful|careless",
            "Plays every level, or the one with saved index N, once for each seed.", RunLevels},
    Command{"monkey", "--seeds A..B --minutes M",
            "Touches and presses anything at uneven frame times, for M minutes of game time a seed. The careful\n"
            "      player must then still reach and finish a level.",
            RunMonkey},
    Command{"shots", "DIR [--size WxH] [--language xx] [--only NAME]",
            "Saves a PNG of every screen and notable moment, and of each level in mid-play. NAME is a series:\n"
            "      opening, menu, play, settings, boosters, fruit, win, lose, cheats, level, or one such as level-07.",
            RunShots},
    Command{
        "bench", "[--session]",
        "Measures frames, drawing, level changes, the start, the heap, the worst frame of a drawn session over\n"
        "      its median, and its peak memory over a bare window's. Times are medians. With --session, plays only\n"
        "      the drawn session, in this process, and prints its frames and peak memory.",
        RunBench},
};

void PrintHelp(std::FILE* out)
{
    fmt::print(out, "Plays Fruit Stall from its boot scene, by touches, on a stepped clock and without a window.\n"
                    "Results go to stdout, one JSON object a line, and progress to stderr. The exit status is not 0\n"
                    "after any logged error or stuck game.\n");
    for (const Command& command : COMMANDS)
        fmt::print(out, "\n  playtest {} {}\n      {}\n", command.Name, command.Synopsis, command.Summary);
}

bool RunCommand(Arguments arguments, std::FILE* out)
{
    const std::string name = arguments.TakeOperand("the command");
    const auto command = std::ranges::find(COMMANDS, name, &Command::Name);
    if (command == COMMANDS.end())
        throw UsageError("unknown command " + name);
    return command->Run(std::move(arguments), out);
}

} // namespace

int RunCommandLine(std::vector<std::string> words, std::FILE* out)
{
    // This wins wherever it stands: "levels --help" prints the help and succeeds, and the other
    // words are never checked.
    if (std::ranges::find(words, "--help") != words.end()) {
        PrintHelp(out);
        return EXIT_SUCCESS;
    }
    try {
        return RunCommand(Arguments(std::move(words)), out) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const UsageError& mistake) {
        // Handlers are tried in order, so this one stays ahead of the general one, which would
        // give status 1.
        fmt::print(stderr, "error: {}; see playtest --help\n", mistake.what());
        return EXIT_USAGE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "error: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace Playtest
