#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace Playtest {

/// Runs the command that the words name, printing its results to `out` and its progress to stderr.
/// Gives the exit status: 0, 1 after an error or a stuck game, or 2 for a mistake in the words.
int RunCommandLine(std::vector<std::string> words, std::FILE* out);

} // namespace Playtest
