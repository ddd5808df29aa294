/*
 * Runs a command through popen, reads the process id from its first line and gives out the later
 * lines one at a time.
 */
#include "Tools/Playtest/Benchmark/ChildProcess.h"

#include <sys/wait.h>

#include <csignal>
#include <stdexcept>

namespace Playtest {

// The shell tells its process id, and then becomes the program.
ChildProcess::ChildProcess(const std::string& command)
    : _output(popen(("echo $$; exec " + command).c_str(), "r"), pclose)
{
    if (!_output)
        throw std::runtime_error("could not start " + command);
    _id = std::stoi(ReadLine().value_or("0"));
}

ChildProcess::~ChildProcess()
{
    // Killed before the member's pclose runs, which waits for the child and would otherwise last
    // as long as it does.
    if (_output && _id > 0)
        kill(_id, SIGKILL);
}

std::optional<std::string> ChildProcess::ReadLine()
{
    std::string line;
    for (int letter = std::fgetc(_output.get()); letter != '\n'; letter = std::fgetc(_output.get())) {
        if (letter == EOF)
            return std::nullopt;
        line += static_cast<char>(letter);
    }
    return line;
}

bool ChildProcess::Finish()
{
    // Released, so that the destructor neither kills nor closes again.
    const int status = pclose(_output.release());
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace Playtest
