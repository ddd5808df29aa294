/*
 * Points stderr at /dev/null through its file descriptor and later restores it from a duplicate;
 * if dup fails, stderr is left alone.
 */
#include "Engine/Core/MutedStderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

MutedStderr::MutedStderr() : _original(dup(STDERR_FILENO))
{
    if (_original < 0)
        return;
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedStderr::~MutedStderr()
{
    if (_original < 0)
        return;
    dup2(_original, STDERR_FILENO);
    close(_original);
}

} // namespace Engine
