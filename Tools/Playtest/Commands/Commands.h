#pragma once

#include "Tools/Playtest/Commands/Arguments.h"

#include <fmt/core.h>

#include <cstdio>

// Each command prints one JSON object a line to `out`, and gives whether all went well.
namespace Playtest {

class Session;

bool RunLevels(Arguments arguments, std::FILE* out);
bool RunMonkey(Arguments arguments, std::FILE* out);
bool RunShots(Arguments arguments, std::FILE* out);
bool RunBench(Arguments arguments, std::FILE* out);

/// Prints one line of results, and flushes it, so that a run that is cut short leaves all that it had found.
template <class... Values>
void PrintResult(std::FILE* out, fmt::format_string<Values...> format, Values&&... values)
{
    fmt::print(out, "{}\n", fmt::format(format, std::forward<Values>(values)...));
    std::fflush(out);
}

/// Closes the session, shows its errors on stderr, and gives their number.
int CloseAndReport(Session& session);

/// The tutorial levels and one pass through the common ones. No world may exist.
int CountLevels();

} // namespace Playtest
