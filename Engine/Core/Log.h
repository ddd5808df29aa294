#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

/// The console: one line a message on stderr, errors starting with "error: ".
namespace Engine::Log {

enum class Severity { Information, Error };

void Write(Severity severity, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Severity::Information, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs a callback of the game's. An exception that leaves it is logged, so that the frame goes on.
template <class Callback>
void Guard(Callback&& callback)
{
    try {
        std::forward<Callback>(callback)();
    } catch (const std::exception& exception) {
        Write(Severity::Error, exception.what());
    }
}

/// Takes the messages in place of the console for as long as it lives.
class Redirect {
public:
    using Sink = std::function<void(Severity, std::string_view)>;

    explicit Redirect(Sink sink);
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;
    ~Redirect();

private:
    Sink _previous;
};

} // namespace Engine::Log
