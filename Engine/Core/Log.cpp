/*
 * Sends each message to one sink shared by the whole program, or to stderr while none is set.
 */
#include "Engine/Core/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace Engine::Log {

namespace {

Redirect::Sink currentSink;

} // namespace

void Write(Severity severity, std::string_view message)
{
    std::string line(message);
    std::ranges::replace(line, '\n', ' ');
    if (currentSink)
        currentSink(severity, line);
    else
        std::fprintf(stderr, "%s%s\n", severity == Severity::Error ? "error: " : "", line.c_str());
}

// Each redirect keeps the sink it replaced, so nested ones must end in reverse order.
Redirect::Redirect(Sink sink) : _previous(std::exchange(currentSink, std::move(sink))) {}

Redirect::~Redirect()
{
    currentSink = std::move(_previous);
}

} // namespace Engine::Log
