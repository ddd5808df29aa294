#pragma once

namespace Engine {

/// Discards what is written to stderr for as long as it lives. Drivers print pages while they look for a device, which
/// would bury the one line that the log has to say about it.
class MutedStderr {
public:
    MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr();

private:
    int _original;
};

} // namespace Engine
