/*
 * Resumes a coroutine one yield at a time, and frees its frame with the Routine.
 */
#include "Engine/Scene/Routine.h"

namespace Engine {

Routine::~Routine()
{
    if (_handle)
        _handle.destroy();
}

bool Routine::Advance()
{
    if (!_handle || _handle.done())
        return false;
    _handle.resume();
    return !_handle.done();
}

} // namespace Engine
