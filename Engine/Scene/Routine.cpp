#include "Engine/Scene/Routine.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept
{
    Routine taken(std::move(other));
    std::swap(_handle, taken._handle);
    return *this;
}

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
