#pragma once

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace Playtest {

/// A program started through the shell, whose standard output is read line by line. It is killed when this ends, if
/// it has not ended by then.
class ChildProcess final {
public:
    /// `command` is a shell command line that ends in the program and its arguments, which `exec` then becomes; it may
    /// set variables and redirect. Throws std::runtime_error when the shell cannot be started.
    explicit ChildProcess(const std::string& command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Without its line break. Nothing at the end of the output.
    std::optional<std::string> ReadLine();

    /// Waits for the end of the program, and gives whether it ended with status 0.
    bool Finish();

private:
    std::unique_ptr<std::FILE, decltype(&pclose)> _output;
    pid_t _id = 0;
};

} // namespace Playtest
