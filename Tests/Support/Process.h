#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace Tests {

/// A program that runs beside the test. It is killed when this object ends, and when the test's own process dies.
class Process {
public:
    /// A shell's command line for one program, with its arguments and redirections.
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool IsRunning();

    /// Waits for its end. -1 when a signal killed it.
    int ExitStatus();

    /// Sends the signal, and gives the ExitStatus.
    int End(int signal);

private:
    void Collect(int waitOptions);

    pid_t _id;
    std::optional<int> _exitStatus;
};

/// Asks again and again, in real time. False when the condition still does not hold after that long.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::seconds limit = std::chrono::seconds(120));

} // namespace Tests
