/*
 * Process forks a shell that turns into the given command, and collects its exit status once,
 * through Collect, which all the other methods rely on.
 */
#include "Tests/Support/Process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <thread>

namespace Tests {

Process::Process(const std::string& command)
{
    // The program takes the shell's place, so that signals reach it.
    const std::string script = "exec " + command;
    _id = fork();
    if (_id < 0)
        throw std::system_error(errno, std::generic_category(), command);
    if (_id == 0) {
        // This setting outlasts the exec, so the program itself is killed when its parent dies.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        // Reached only if the shell could not be started. It skips the exit handlers copied from
        // the test's process.
        _exit(127);
    }
}

Process::~Process()
{
    End(SIGKILL);
}

bool Process::IsRunning()
{
    Collect(WNOHANG);
    return !_exitStatus;
}

int Process::ExitStatus()
{
    Collect(0);
    return _exitStatus.value_or(-1);
}

int Process::End(int signal)
{
    // A child already collected is not signalled, since its id may belong to another process by
    // now.
    if (IsRunning())
        kill(_id, signal);
    return ExitStatus();
}

void Process::Collect(int waitOptions)
{
    if (int status = 0; !_exitStatus && waitpid(_id, &status, waitOptions) == _id)
        _exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace Tests
